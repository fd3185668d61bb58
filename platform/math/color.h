// RGBA colour as materials, sprites and UI widgets use it, with its interpolation.
#pragma once

#include "platform/math/scalar.h"
#include "platform/math/types.h"

namespace platform {

// Linear RGBA, each channel nominally in [0, 1]. Default-constructed it is transparent black.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  // Alpha defaults to opaque, so Color(1, 0, 0) is solid red while Color() is fully transparent.
  constexpr Color(float red, float green, float blue, float alpha = 1.0f)
      : r(red), g(green), b(blue), a(alpha) {}
  explicit Color(const Vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

  Vec4 ToVec4() const { return Vec4(r, g, b, a); }

  // Exact float comparison: a channel that went through arithmetic can miss the expected literal
  // by a rounding error.
  friend constexpr bool operator==(const Color&, const Color&) = default;
  // Alpha is summed too and nothing is clamped: White() + White() holds 2 in each channel.
  friend constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
  // Channel-wise product (tinting).
  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  // Scales alpha along with the rest: White() * 0.5f is half-transparent grey, not opaque grey.
  friend constexpr Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
  friend constexpr Color operator*(float s, const Color& c) { return c * s; }

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
};

// Colour channels blend without weighting by alpha: halfway from Clear() to Red() is (0.5, 0, 0,
// 0.5), darker as well as fainter. A t outside [0, 1] extrapolates, so t = 2 from Black() to
// White() gives 2 in r, g and b.
inline Color LerpUnclamped(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Color Lerp(const Color& a, const Color& b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

}  // namespace platform
