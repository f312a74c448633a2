#include "framework/inhouse/array_converter.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "framework/format.h"
#include "framework/string_extension.h"

namespace raxen {

using EFG::String::StringExtension;

namespace {

/// A piece is held to the rule of a plain JSON number in the same document: a float too small to keep reads as 0,
/// and one that is not finite or too large for `T` is refused, since a NaN or infinite weight would win every draw.
template <class T>
T ReadPiece(std::string_view piece) {
  if constexpr (std::is_floating_point_v<T>) {
    const long double number = StringExtension::Parse<long double>(piece);
    if (!(std::abs(number) <= std::numeric_limits<T>::max())) {
      throw std::invalid_argument(Format("'{0}' is not a finite number in range", piece));
    }
    return static_cast<T>(number);
  } else {
    return StringExtension::Parse<T>(piece);
  }
}

}  // namespace

template <class T>
std::optional<std::vector<T>> ArrayConverter<T>::ReadJson(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;

  std::vector<T> values;
  const std::string_view text = StringExtension::Trim(value.get_ref<const std::string&>(), "\"");
  for (std::string_view piece : StringExtension::Split(text, ',')) values.push_back(ReadPiece<T>(piece));
  return values;
}

template <class T>
nlohmann::json ArrayConverter<T>::WriteJson(const std::vector<T>& values) {
  return fmt::format("\"{}\"", fmt::join(values, ","));
}

template class ArrayConverter<int>;
template class ArrayConverter<float>;

}  // namespace raxen
