#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace lanternfold {

// Red, green, blue and opacity, each from 0 to 1, not premultiplied.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color Bytes(int red, int green, int blue, float alpha = 1) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha};
  }
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return Bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF, alpha);
  }
  static constexpr Color From(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

  // Reads "#RRGGBB" and "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // "RRGGBB" in capitals.
  std::string ToHex() const;

  // Relative luminance of the sRGB colour, from 0 (black) to 1 (white).
  float Luminance() const;
  bool IsDark() const { return Luminance() < 0.18f; }

  // What shows when this colour is laid over an opaque ground.
  constexpr Color Over(Color ground) const { return Lerp(ground, *this, a).WithAlpha(1); }

  // Equal but for rounding errors.
  bool IsCloseTo(Color other) const { return (ToVec4() - other.ToVec4()).Length() < 1e-5f; }

  friend constexpr bool operator==(Color, Color) = default;
  friend constexpr Color operator+(Color x, Color y) { return From(x.ToVec4() + y.ToVec4()); }
  friend constexpr Color operator*(Color x, float f) { return From(x.ToVec4() * f); }
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// From 1 (the same) to 21 (black on white). Text needs 4.5 to be read with ease.
float ContrastRatio(Color first, Color second);

}  // namespace lanternfold
