/*
 * Strokes a polyline, either in one go or, when alpha keys are set, as one stretch for each pair
 * of neighbouring keys. Keys are placed by share of the total length, so DrawFading measures the
 * line first and then cuts it by distance.
 */
#include "engine/draw/line_renderer.h"

namespace lanternfold {
namespace {

float LengthOf(std::span<const Vec2> points) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).Length();
  return length;
}

// The stretch of a polyline between two distances from its start.
std::vector<Vec2> Stretch(std::span<const Vec2> points, float from, float to) {
  std::vector<Vec2> stretch;
  float walked = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float step = (points[i] - points[i - 1]).Length();
    // Repeated points make a step of 0, which would be divided by in the lambda.
    if (step > 0 && walked + step > from && walked < to) {
      const auto at = [&](float distance) {
        return Lerp(points[i - 1], points[i], std::clamp((distance - walked) / step, 0.0f, 1.0f));
      };
      // For points at 0, 4 and 10 along a line, the stretch from 3 to 6 is 3, 4, 6: the first
      // segment gives its entry point and its clamped end, the second adds the end at 6.
      if (stretch.empty()) stretch.push_back(at(from));
      stretch.push_back(at(to));
    }
    walked += step;
  }
  return stretch;
}

}  // namespace

Rect LineRenderer::Bounds() const { return Path::Polyline(points_).Bounds().Grown(stroke_.width); }

void LineRenderer::Draw(Painter& painter) const {
  if (alphaKeys_.empty()) {
    painter.StrokePath(Path::Polyline(points_), GetColor(), stroke_);
  } else {
    DrawFading(painter);
  }
}

void LineRenderer::DrawFading(Painter& painter) const {
  const float length = LengthOf(points_);
  const auto colorAt = [&](AlphaKey key) { return GetColor() * Color{1, 1, 1, key.alpha}; };
  // Flat ends let the stretches between keys meet without overlapping.
  Stroke stroke = stroke_;
  stroke.cap = Stroke::Cap::Flat;

  for (std::size_t i = 1; i < alphaKeys_.size(); ++i) {
    const AlphaKey from = alphaKeys_[i - 1], to = alphaKeys_[i];
    const std::vector<Vec2> stretch = Stretch(points_, from.at * length, to.at * length);
    // Nothing is left to stroke when all points coincide or both keys stand at 0.
    if (stretch.size() < 2) continue;
    const Paint blend(Paint::Kind::Linear, stretch.front(), stretch.back(),
                      {{0, colorAt(from)}, {1, colorAt(to)}});
    // Equal alphas need no blend, so a plain colour is used.
    painter.StrokePath(Path::Polyline(stretch), from.alpha == to.alpha ? colorAt(to) : blend,
                       stroke);
  }
}

}  // namespace lanternfold
