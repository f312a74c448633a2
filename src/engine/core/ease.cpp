/*
 * Shapes progress from 0 to 1 along a curve, and turns names from data files into Ease values.
 * Both rest on one layout: after Linear the enumerators follow kFamilies in order, with three
 * directions each as in kDirections. An enumerator minus one thus divides by three into a family,
 * with the direction as remainder. The enum and both tables must change together.
 */
#include "engine/core/ease.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/numeric.h"

namespace raxen {
namespace {

float BounceIn(float t) {
  const float left = 1 - t;
  const auto arc = [left](float middle, float floor) {
    const float fromMiddle = left - middle / 2.75f;
    return 1 - (7.5625f * fromMiddle * fromMiddle + floor);
  };
  // 7.5625 is 2.75 squared, so the arcs join: at left = 1 / 2.75 the first gives 1 - 1 and the
  // second 1 - (0.25 + 0.75), both 0.
  if (left < 1 / 2.75f) return arc(0, 0);
  if (left < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (left < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

/// A family is its In curve: Out is that curve turned over, and InOut the two joined.
struct Family {
  std::string_view name;
  float (*in)(float t);
};

constexpr float kOvershoot = 1.70158f;
constexpr std::string_view kDirections[] = {"In", "Out", "InOut"};
constexpr Family kFamilies[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * t - 10); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }},
    {"Elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); }},
    {"Bounce", BounceIn},
};

}  // namespace

float Eased(Ease ease, float t) {
  t = Clamp01(t);
  // Some curves miss their ends: Expo gives 2^-10 at 0, not 0.
  if (ease == Ease::Linear || t == 0 || t == 1) return t;
  // InOutQuad is 6, so curve is 5: family 1, Quad, and remainder 2, InOut.
  const int curve = static_cast<int>(ease) - 1;
  const auto in = kFamilies[curve / 3].in;
  if (curve % 3 == 0) return in(t);
  if (curve % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  for (int curve = 0; curve < CountOf(kFamilies) * 3; ++curve) {
    const std::string_view direction = kDirections[curve % 3];
    // "InOutQuad" also starts with "In", but the rest, "OutQuad", is no family, so the search goes
    // on.
    if (name.starts_with(direction) && name.substr(direction.size()) == kFamilies[curve / 3].name) {
      return static_cast<Ease>(curve + 1);
    }
  }
  return std::nullopt;
}

}  // namespace raxen
