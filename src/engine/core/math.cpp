/*
 * Holds the longer operations of the vector, rectangle and affine map types.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace raxen {

float Vec2::Length() const { return std::sqrt(x * x + y * y); }

Vec2 Vec2::AtAngle(float degrees) {
  if (degrees == 0) return {1, 0};
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

// Rectangles that do not overlap give a min that is not below max, which IsEmpty reports.
Rect Rect::Intersection(const Rect& other) const {
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

// An empty rectangle still counts: one at the origin stretches the result to there.
Rect Rect::Union(const Rect& other) const {
  return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
          {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 right = Vec2::AtAngle(degrees);
  // The y axis is the x axis turned a quarter counter-clockwise: (1, 0) gives (0, 1).
  return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return {{}, {}, {}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // Needs the inverse axes set above, and makes the inverse take the old origin back to zero.
  inverse.origin = -inverse.ApplyToDirection(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 center = Apply(rect.Center());
  const Vec2 half = rect.Size() * 0.5f;
  // Absolute values find the farthest corner without mapping all four: a 2 by 2 square turned 45
  // degrees reaches 0.707 + 0.707 = 1.414 each way.
  const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                   std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
  return {center - reach, center + reach};
}

}  // namespace raxen
