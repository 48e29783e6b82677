#pragma once

#include <span>
#include <vector>

#include "engine/math/rect.h"

namespace lanternfold {

// An outline of straight and curved pieces, to fill or to stroke.
class Path {
 public:
  enum class Verb { Move, Line, Curve, Close };

  static Path Polyline(std::span<const Vec2> points);
  static Path Polygon(std::span<const Vec2> points);
  // The radius is cut to half the shorter side, which gives a pill or a circle.
  static Path RoundedRect(const Rect& rect, float radius);
  static Path Circle(Vec2 centre, float radius);

  Path& MoveTo(Vec2 point);
  Path& LineTo(Vec2 point);
  Path& CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end);
  Path& Close();
  Path& Append(const Path& other);

  // Move and Line use one point each, Curve three.
  const std::vector<Verb>& Verbs() const { return verbs_; }
  const std::vector<Vec2>& Points() const { return points_; }
  Rect Bounds() const;

  friend bool operator==(const Path&, const Path&) = default;

 private:
  std::vector<Verb> verbs_;
  std::vector<Vec2> points_;
};

}  // namespace lanternfold
