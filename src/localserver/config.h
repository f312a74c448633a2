#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace raxen::localserver {

/// Everything the built-in server knows about its surroundings. Both callbacks are also called from its own thread.
struct Config {
  std::filesystem::path dataFolder;     ///< Where accounts are kept; empty keeps them in memory.
  std::filesystem::path contentFolder;  ///< Holds the documents, and versions.json with their numbers.
  std::string appToken;                 ///< What the auth-token and event requests must carry.
  std::vector<std::string> partNames;   ///< The only categories under which a save part is kept.
  std::function<int64_t()> clock;       ///< Unix seconds.
  std::function<void(const std::string&)> logError = [](const std::string&) {};
};

}  // namespace raxen::localserver
