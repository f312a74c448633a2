#pragma once

#include <cstdint>

namespace raxen {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// Not clamped: eases that overshoot rely on that.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// A point or a size. Everywhere in the engine x runs right and y up; angles are degrees, counter-clockwise.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const;

  /// The unit vector at `degrees` from the x axis.
  static Vec2 AtAngle(float degrees);
};

/// A position in the scene. The world is flat: z is carried along, and neither turns nor scales.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  constexpr Vec3(Vec2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

  constexpr Vec2 XY() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
  constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec3&) const = default;
};

/// An upright rectangle, from its lower left to its upper right corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) * 0.5f; }
  constexpr bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
  constexpr Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
  constexpr bool operator==(const Rect&) const = default;

  Rect Intersection(const Rect& other) const;
  /// The smallest rectangle around both.
  Rect Union(const Rect& other) const;
};

/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1. White by default.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr bool operator==(const Color&) const = default;
};

/// A 2D affine map, given by where it takes the two unit axes and the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 ApplyToDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
  constexpr Vec2 Apply(Vec2 point) const { return ApplyToDirection(point) + origin; }

  /// `inner` first, then this.
  constexpr Affine operator*(const Affine& inner) const {
    return {ApplyToDirection(inner.xAxis), ApplyToDirection(inner.yAxis), Apply(inner.origin)};
  }

  /// A map that flattens the plane has no inverse; the result then takes every point to the origin.
  Affine Inverse() const;

  /// The upright bounds of the mapped rectangle.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace raxen
