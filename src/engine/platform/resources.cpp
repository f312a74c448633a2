/*
 * Finds the game's files under a few base folders and reads them as bytes or as parsed JSON. The
 * folders are held in one Folders value, which the setters change and later lookups use. Plain
 * reads report failure by an empty result, while JSON reads log it and return false.
 */
#include "engine/platform/resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace raxen {
namespace {

namespace fs = std::filesystem;

struct Folders {
  fs::path executable = fs::read_symlink("/proc/self/exe").parent_path();
  // Must be declared after executable, since members are initialised in order of declaration.
  fs::path assets = executable / "assets";
  std::string data;
};

bool IsPresent(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::optional<std::string> ReadFile(const fs::path& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  // An empty file gives an empty string rather than nothing, so ReadJson reports it as a parse
  // error, not as missing.
  return std::move(bytes).str();
}

bool ReadJsonFile(const fs::path& path, const Resources::JsonReader& read) {
  try {
    const auto text = ReadFile(path);
    if (!text) throw std::runtime_error("missing or unreadable");
    read(nlohmann::json::parse(*text));
    return true;
  } catch (const std::exception& error) {
    // The parser ends by quoting where it stopped, which in a settings file may be a token or a password.
    const std::string_view fault = error.what();
    // Without that marker, find gives npos and substr keeps the whole message.
    Log::Error(fmt::format("{}: {}", path.string(), fault.substr(0, fault.find("; last read:"))));
    return false;
  }
}

}  // namespace

std::string Resources::AssetPath(std::string_view name) { return PerRun<Folders>().assets / name; }
std::string Resources::ContentFolder() { return PerRun<Folders>().executable / "content"; }
void Resources::SetAssetFolder(std::string folder) { PerRun<Folders>().assets = std::move(folder); }
const std::string& Resources::DataFolder() { return PerRun<Folders>().data; }
void Resources::SetDataFolder(std::string folder) { PerRun<Folders>().data = std::move(folder); }
bool Resources::Exists(std::string_view name) { return IsPresent(AssetPath(name)); }

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code ignored;
  // With the error code given, a folder that cannot be opened yields no entries, and so an empty
  // list.
  for (const auto& entry : fs::directory_iterator(AssetPath(folder), ignored)) {
    // Only the last extension is compared and removed: for ".json", "a.b.json" is listed as "a.b".
    if (entry.path().extension() == extension) names.push_back(entry.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

std::optional<std::string> Resources::Read(std::string_view name) { return ReadFile(AssetPath(name)); }

bool Resources::ReadJson(std::string_view name, const JsonReader& read) { return ReadJsonFile(AssetPath(name), read); }

bool Resources::ReadSettings(std::string_view name, const JsonReader& read) {
  const std::string file = fmt::format("settings/{}.json", name);
  const fs::path replacement = fs::path(DataFolder()) / file;
  // The choice rests on presence alone. A replacement that exists but does not parse is logged and
  // gives false; the shipped file is not tried after it.
  return !DataFolder().empty() && IsPresent(replacement) ? ReadJsonFile(replacement, read) : ReadJson(file, read);
}

}  // namespace raxen
