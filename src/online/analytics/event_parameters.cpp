/*
 * Compares keys without regard to case and turns parameter values into text, first in a neutral
 * form and then, where wanted, with the device's separators.
 */
#include "online/analytics/event_parameters.h"

#include <cctype>

#include "engine/platform/device.h"
#include "framework/format.h"

namespace raxen {

bool EqualsIgnoringCase::operator()(std::string_view a, std::string_view b) const {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string StringHelper::ObjectToString(const ParameterValue& value) {
  return std::visit(
      []<class T>(const T& held) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else {
          return Format("{0}", held);
        }
      },
      value);
}

std::string StringHelper::InDeviceCulture(std::string number) {
  const DeviceProfile& device = Device::Profile();
  // One pass over the original characters lets the separators trade places: "1,234.5" becomes
  // "1.234,5", which two successive replacements would spoil.
  for (char& c : number) c = c == '.' ? device.decimalSeparator : c == ',' ? device.groupSeparator : c;
  return number;
}

}  // namespace raxen
