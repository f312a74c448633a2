/*
 * Reads the command line as pairs of a name and a value, and owns the data folder when none is
 * given. Take stores one pair and returns false for what it does not accept, which the constructor
 * turns into an exception with the usage.
 */
#include "devtools/playtest/playtest_options.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace raxen {
namespace {

template <class Number>
bool Parse(std::string_view text, Number& number) {
  // The number must fill the whole text: "12x" stops before the x and is refused.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end();
}

}  // namespace

PlaytestOptions::PlaytestOptions(const std::vector<std::string>& arguments, std::string_view program) {
  for (size_t i = 0; i < arguments.size(); i += 2) {
    // The test for a missing value comes first, so the name at the end is never paired with an
    // element past the list.
    if (i + 1 == arguments.size() || !Take(arguments[i], arguments[i + 1])) {
      throw std::runtime_error(Usage(program));
    }
  }
  if (dataFolder.empty()) {
    dataFolder = std::filesystem::temp_directory_path() / "raxen-playtest-XXXXXX";
    // mkdtemp writes the unique name over the X's in place, so dataFolder then holds the real
    // path.
    if (mkdtemp(dataFolder.data()) == nullptr) throw std::runtime_error("cannot make " + dataFolder);
    _ownsFolder = true;
  }
}

std::string PlaytestOptions::Usage(std::string_view program) {
  return "usage: " +
         fmt::format(fmt::runtime(program), "[--data DIR] [--seed N] [--lang en|kr] [--size WxH] [--now UNIX]");
}

PlaytestOptions::~PlaytestOptions() {
  std::error_code ignored;
  // A folder named by --data is left alone. The error code keeps a failed removal from throwing
  // out of the destructor.
  if (_ownsFolder) std::filesystem::remove_all(dataFolder, ignored);
}

bool PlaytestOptions::Take(const std::string& name, const std::string& value) {
  if (name == "--seed") return Parse(value, seed);
  if (name == "--now") return Parse(value, now);
  if (name == "--data") {
    dataFolder = value;
    return true;
  }
  if (name == "--lang") {
    // Any other value sets English here, but the next line refuses it.
    language = value == "kr" ? SystemLanguage::Korean : SystemLanguage::English;
    return value == "kr" || value == "en";
  }
  const size_t by = value.find('x');
  return name == "--size" && by != std::string::npos && Parse(value.substr(0, by), size.x) &&
         Parse(value.substr(by + 1), size.y);
}

}  // namespace raxen
