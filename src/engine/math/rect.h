#pragma once

#include <algorithm>

#include "engine/math/vector.h"

namespace lanternfold {

// Room kept free inside the four edges of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float size) { return {size, size, size, size}; }
  static constexpr Insets Sides(float x, float y) { return {x, y, x, y}; }
  friend constexpr bool operator==(Insets, Insets) = default;
};

// An upright rectangle. In the scene y points up, so `min` is the bottom-left corner.
struct Rect {
  Vec2 min, max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2, centre + size / 2};
  }

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  constexpr bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }

  // The point at a share of the width and height: (0, 0) is `min`, (1, 1) is `max`.
  constexpr Vec2 At(Vec2 share) const { return min + Size() * share; }

  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  constexpr Rect Inset(Insets by) const {
    return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}};
  }
  constexpr Rect Grown(float by) const { return Inset(Insets::All(-by)); }
  constexpr Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)},
            {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
  constexpr Rect United(const Rect& other) const {
    if (other.IsEmpty()) return *this;
    return IsEmpty() ? other : Including(other.min).Including(other.max);
  }
  constexpr Rect Intersected(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  constexpr bool Overlaps(const Rect& other) const { return !Intersected(other).IsEmpty(); }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace lanternfold
