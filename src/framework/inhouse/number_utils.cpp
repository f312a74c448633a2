/*
 * Packs the three parts of the application's version into one whole number.
 */
#include "framework/inhouse/number_utils.h"

#include "engine/core/numeric.h"
#include "engine/platform/device.h"
#include "framework/string_extension.h"

namespace raxen {

int NumberUtils::GetVersionAsNumber() {
  using EFG::String::StringExtension;
  const auto parts = StringExtension::Split(Device::AppVersion(), '.');
  if (parts.size() != 3) return 0;
  const auto number = [](std::string_view part) -> long long { return StringExtension::Parse<int>(part); };
  // Summed as long long, so large parts do not overflow before Saturate; 2.3.456 gives 2000 + 300
  // + 45 = 2345.
  return Saturate<int>(number(parts[0]) * 1000 + number(parts[1]) * 100 + number(parts[2].substr(0, 2)));
}

}  // namespace raxen
