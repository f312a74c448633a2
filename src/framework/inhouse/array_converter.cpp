#include "framework/inhouse/array_converter.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "framework/string_extension.h"

namespace raxen {

using EFG::String::StringExtension;

template <class T>
std::optional<std::vector<T>> ArrayConverter<T>::ReadJson(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;

  std::vector<T> values;
  const std::string_view text = StringExtension::Trim(value.get_ref<const std::string&>(), "\"");
  for (std::string_view piece : StringExtension::Split(text, ',')) values.push_back(StringExtension::Parse<T>(piece));
  return values;
}

template <class T>
nlohmann::json ArrayConverter<T>::WriteJson(const std::vector<T>& values) {
  return fmt::format("\"{}\"", fmt::join(values, ","));
}

template class ArrayConverter<int>;
template class ArrayConverter<float>;

}  // namespace raxen
