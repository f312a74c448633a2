/*
 * Reads vectors, colours and eased keys from JSON, and throws on malformed values. The two
 * from_json overloads, which the JSON library finds by argument type, hand their value reader to
 * ReadKeys, which checks the order of times and the ease names for both.
 */
#include "engine/core/keys.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace raxen {
namespace {

using nlohmann::json;

template <class T, class Reader>
Keys<T> ReadKeys(const json& list, Reader readValue) {
  // A constant becomes a single key, whose value Keys::At returns at any time.
  if (!list.is_array()) return {{{0, readValue(list)}}};
  Keys<T> result;
  for (const json& key : list) {
    const float time = key.at(0);
    const auto ease = key.size() > 2 ? ParseEase(key[2].get<std::string>()) : Ease::Linear;
    if (!ease) throw std::runtime_error("unknown ease in the key " + key.dump());
    // Equal times are allowed and make a jump: at that time Keys::At is already past the first of
    // the two, so it never divides by their zero distance.
    if (!result.keys.empty() && time < result.keys.back().time) {
      throw std::runtime_error("the key " + key.dump() + " is out of order");
    }
    result.keys.push_back({time, readValue(key.at(1)), *ease});
  }
  return result;
}

}  // namespace

Vec2 ReadVec2(const json& json) { return {json.at(0), json.at(1)}; }

Color ReadColor(const json& json) {
  const std::string& text = json.get_ref<const std::string&>();
  const char* end = text.data() + text.size();
  uint32_t value = 0;
  // Parsing stops at the first character that is no hex digit, so it must have reached the end.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(&text[1], end, value, 16).ptr != end) {
    throw std::runtime_error(json.dump() + " is not a colour");
  }
  // In "#ff000080" the low byte is alpha: 0x80 / 255, about 0.5.
  return text.size() == 7 ? Color::Rgb(value) : Color::Rgb(value >> 8, (value & 0xff) / 255.0f);
}

void from_json(const json& list, Keys<float>& keys) {
  keys = ReadKeys<float>(list, [](const json& value) { return value.get<float>(); });
}

void from_json(const json& list, Keys<Color>& keys) { keys = ReadKeys<Color>(list, ReadColor); }

void RequireOnlyMembers(const json& object, std::initializer_list<std::string_view> known) {
  for (const auto& [name, value] : object.get_ref<const json::object_t&>()) {
    if (std::ranges::find(known, name) == known.end()) throw std::runtime_error("unknown member \"" + name + '"');
  }
}

}  // namespace raxen
