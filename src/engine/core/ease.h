#pragma once

#include <optional>
#include <string_view>

namespace raxen {

/// Easing curves. After Linear, each family comes as In, Out and InOut.
enum class Ease {
  // clang-format off
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // clang-format on
};

/// The curve at `t`: exactly 0 up to t = 0 and exactly 1 from t = 1.
float Eased(Ease ease, float t);

/// The ease that a data file names, spelled like its enumerator ("OutBack").
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace raxen
