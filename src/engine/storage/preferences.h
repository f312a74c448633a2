#pragma once

#include <string>
#include <string_view>

namespace raxen {

/// The key-value preference store. A write is on the disk when it returns true; see `Storage` for one that fails.
class Preferences {
 public:
  static bool HasKey(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  /// `fallback` when the key is absent or holds no integer.
  static int GetInt(std::string_view key, int fallback = 0);

  static bool SetString(std::string_view key, std::string_view value);
  static bool SetInt(std::string_view key, int value);
  static bool DeleteKey(std::string_view key);
  static bool DeleteAll();
};

}  // namespace raxen
