#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/math.h"

namespace raxen {

/// A value that changes over time, by eased keys. It holds still before the first key and after the last.
template <class T>
struct Keys {
  struct Key {
    float time;
    T value;
    /// How the value arrives from the key before.
    Ease ease = Ease::Linear;
  };

  /// `otherwise` is the value when there are no keys.
  T At(float time, T otherwise = {}) const {
    if (keys.empty()) return otherwise;
    if (time < keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
      const Key& from = keys[i - 1];
      const Key& to = keys[i];
      if (time < to.time) return Lerp(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
    }
    return keys.back().value;
  }

  std::vector<Key> keys;
};

// Readers for data files. Each throws on a malformed value.

/// [x, y].
Vec2 ReadVec2(const nlohmann::json& json);

/// "#rrggbb" or "#rrggbbaa".
Color ReadColor(const nlohmann::json& json);

/// A constant, or a list of [time, value] and [time, value, "Ease"] in order of time.
void from_json(const nlohmann::json& json, Keys<float>& keys);
void from_json(const nlohmann::json& json, Keys<Color>& keys);

/// Catches misspelt members, which would otherwise pass for missing ones.
void RequireOnlyMembers(const nlohmann::json& object, std::initializer_list<std::string_view> known);

}  // namespace raxen
