#pragma once

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/math/rect.h"

namespace lanternfold {

// A map of the plane, given by where it sends the two unit steps and the origin.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  // Scales, then turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const double radians = degrees * std::numbers::pi / 180;
    // Quarter turns come out exact, so that their edges still snap to pixels.
    const auto exact = [](double v) { return std::abs(v) < 1e-9 ? 0.0f : static_cast<float>(v); };
    const float cos = exact(std::cos(radians)), sin = exact(std::sin(radians));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
  }

  constexpr Vec2 MapStep(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Map(Vec2 p) const { return origin + MapStep(p); }

  // The smallest upright rectangle around the mapped one.
  constexpr Rect Map(const Rect& r) const {
    const Vec2 first = Map(r.min);
    return Rect{first, first}
        .Including(Map(r.max))
        .Including(Map(Vec2{r.min.x, r.max.y}))
        .Including(Map(Vec2{r.max.x, r.min.y}));
  }

  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  constexpr bool KeepsRectsUpright() const {
    return (xAxis.y == 0 && yAxis.x == 0) || (xAxis.x == 0 && yAxis.y == 0);
  }

  constexpr std::optional<Affine> Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return std::nullopt;
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    inverse.origin = -inverse.MapStep(origin);
    return inverse;
  }

  // `inner` is applied first.
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.MapStep(inner.xAxis), outer.MapStep(inner.yAxis), outer.Map(inner.origin)};
  }
  friend constexpr bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace lanternfold
