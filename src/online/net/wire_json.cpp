#include "online/net/wire_json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace raxen::wire {

std::string Write(const nlohmann::ordered_json& value) {
  // Invalid UTF-8 is replaced by a substitute character, where the default handler would throw.
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

double ToDouble(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (!value.is_string()) return value.get<double>();
  const auto& text = value.get_ref<const std::string&>();
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "12abc" fails; from_chars accepts "inf" and "nan", hence
  // the last test.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    throw std::invalid_argument("not a number");
  }
  return number;
}

int64_t ToLong(const nlohmann::json& value) {
  const double number = std::nearbyint(ToDouble(value));
  // Tested before the cast, which is undefined for a double outside the range.
  if (std::abs(number) >= 0x1p63) throw std::out_of_range("too large for 64 bits");
  // Integers skip the double, which is exact only up to 2^53: 9007199254740993 would come out one
  // lower.
  return value.is_number_integer() ? value.get<int64_t>() : static_cast<int64_t>(number);
}

int ToInt(const nlohmann::json& value) {
  const int64_t number = ToLong(value);
  if (!std::in_range<int>(number)) throw std::out_of_range("too large for 32 bits");
  return static_cast<int>(number);
}

std::string ToText(const nlohmann::json& value) { return value.is_number() ? value.dump() : value.get<std::string>(); }

const nlohmann::json* Find(const nlohmann::json& object, const char* member) {
  const auto found = object.find(member);
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

}  // namespace raxen::wire
