#pragma once

#include <string_view>

#include "ui/kit/node_fwd.h"

namespace raxen {

/// Keeps a countdown in a text, to a tenth of a second. It can be told every frame, as it writes only a new tenth.
class SecondsText {
 public:
  explicit SecondsText(std::string_view pattern) : _pattern(pattern) {}

  void Show(Text& text, float seconds);
  void Clear(Text& text);

 private:
  static constexpr float kNothing = -1;

  std::string_view _pattern;
  float _shownTenths = kNothing;
};

}  // namespace raxen
