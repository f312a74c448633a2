#pragma once

#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace raxen {

/// One door through which outside text enters the game, with what the game then does with that text. An exception
/// that leaves `Run` is a finding, as is anything that a sanitizer reports.
class FuzzTarget {
 public:
  using Factory = std::unique_ptr<FuzzTarget> (*)();

  static const std::map<std::string, Factory>& All();

  virtual ~FuzzTarget() = default;

  /// Sound inputs to start from, made from what the game ships and writes so that they never go stale.
  virtual std::vector<std::string> Seeds() = 0;

  /// Returns whether the game took the input as sound.
  virtual bool Run(std::string_view input) = 0;

 protected:
  static void Require(bool holds, const char* rule) {
    if (!holds) throw std::logic_error(rule);
  }
};

/// One change that mostly leaves JSON and CSV well-formed, and so gets past the parser: a value becomes an awkward
/// one, or an entry of a list is dropped or repeated.
void Mutate(std::string& text, std::minstd_rand& random);

}  // namespace raxen
