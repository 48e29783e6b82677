/*
 * Builds outlines as two lists, verbs and points, that a reader walks in step. The factories go
 * through the same MoveTo, LineTo, CurveTo and Close that callers chain, and each of these adds
 * the verb together with the points it uses. Joining two paths is therefore plain concatenation.
 */
#include "engine/draw/path.h"

#include <array>

namespace lanternfold {

Path Path::Polyline(std::span<const Vec2> points) {
  Path path;
  // The first point finds the list empty and starts the outline; an empty span gives an empty
  // path.
  for (Vec2 point : points) path.points_.empty() ? path.MoveTo(point) : path.LineTo(point);
  return path;
}

Path Path::Polygon(std::span<const Vec2> points) { return Polyline(points).Close(); }

Path Path::RoundedRect(const Rect& rect, float radius) {
  // How far the control points of a quarter circle lie along its tangents.
  constexpr float kBulge = 0.5522848f;
  // A box of 100 by 40 with radius 30 gets 20. The outer max turns a negative radius into 0.
  radius = std::max(0.0f, std::min({radius, rect.Width() / 2, rect.Height() / 2}));

  const std::array corners{rect.At({1, 0}), rect.At({1, 1}), rect.At({0, 1}), rect.At({0, 0})};
  Path path;
  Vec2 heading{radius, 0};
  path.MoveTo(corners.back() + heading);
  for (Vec2 corner : corners) {
    // A quarter turn: (r, 0) becomes (0, r), then (-r, 0), then (0, -r), in step with the order of
    // the corners.
    const Vec2 next{-heading.y, heading.x};
    path.LineTo(corner - heading);
    path.CurveTo(corner - heading * (1 - kBulge), corner + next * (1 - kBulge), corner + next);
    heading = next;
  }
  return path.Close();
}

Path Path::Circle(Vec2 centre, float radius) {
  return RoundedRect(Rect::Around(centre, {2 * radius, 2 * radius}), radius);
}

Path& Path::MoveTo(Vec2 point) {
  verbs_.push_back(Verb::Move);
  points_.push_back(point);
  return *this;
}

Path& Path::LineTo(Vec2 point) {
  verbs_.push_back(Verb::Line);
  points_.push_back(point);
  return *this;
}

Path& Path::CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end) {
  verbs_.push_back(Verb::Curve);
  points_.insert(points_.end(), {firstControl, secondControl, end});
  return *this;
}

Path& Path::Close() {
  verbs_.push_back(Verb::Close);
  return *this;
}

Path& Path::Append(const Path& other) {
  verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
  points_.insert(points_.end(), other.points_.begin(), other.points_.end());
  return *this;
}

Rect Path::Bounds() const {
  if (points_.empty()) return {};
  Rect bounds{points_.front(), points_.front()};
  // Control points count as well, so the box holds every curve but may be larger than the ink.
  for (Vec2 point : points_) bounds = bounds.Including(point);
  return bounds;
}

}  // namespace lanternfold
