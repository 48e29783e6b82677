#pragma once

#include <vector>

#include "engine/draw/drawable.h"

namespace lanternfold {

// A polyline in its object's own units.
class LineRenderer : public Drawable {
 public:
  // The opacity at a share of the line's length.
  struct AlphaKey {
    float alpha;
    float at;

    friend bool operator==(AlphaKey, AlphaKey) = default;
  };

  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points) { Change(points_, std::move(points)); }

  const Stroke& GetStroke() const { return stroke_; }
  float Width() const { return stroke_.width; }
  void SetWidth(float width) { Change(stroke_.width, width); }

  // Keys in ascending order, from 0 to 1. Without any the line is evenly opaque.
  const std::vector<AlphaKey>& AlphaKeys() const { return alphaKeys_; }
  void SetAlphaKeys(std::vector<AlphaKey> keys) { Change(alphaKeys_, std::move(keys)); }

  Rect Bounds() const override;
  bool IsVisible() const override { return points_.size() > 1 && Drawable::IsVisible(); }
  void Draw(Painter& painter) const override;

 private:
  void DrawFading(Painter& painter) const;

  std::vector<Vec2> points_;
  Stroke stroke_;
  std::vector<AlphaKey> alphaKeys_;
};

}  // namespace lanternfold
