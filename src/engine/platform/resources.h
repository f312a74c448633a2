#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace raxen {

/// The files that the game reads by name. The built ones lie in assets/ and content/ beside the executable.
class Resources {
 public:
  using JsonReader = std::function<void(const nlohmann::json&)>;

  static std::string AssetPath(std::string_view name);
  static std::string ContentFolder();

  /// For tests that bring their own assets.
  static void SetAssetFolder(std::string folder);

  /// Where the player's data lives. Empty until the app sets it.
  static const std::string& DataFolder();
  static void SetDataFolder(std::string folder);

  static bool Exists(std::string_view name);

  /// The names of the files in an asset folder that end in `extension` (".json"), without it, sorted.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);

  /// An asset's bytes; nothing when it cannot be read, which is left to the caller to report.
  static std::optional<std::string> Read(std::string_view name);

  /// Parses an asset and hands it to `read`. A missing file, bad JSON or an exception from `read` is logged with the
  /// file's name and gives false.
  static bool ReadJson(std::string_view name, const JsonReader& read);

  /// The same for settings/<name>.json, where a file in the data folder takes the place of the shipped one.
  static bool ReadSettings(std::string_view name, const JsonReader& read);
};

}  // namespace raxen
