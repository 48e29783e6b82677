#pragma once

#include "engine/draw/painter.h"
#include "engine/draw/sorted_component.h"
#include "engine/scene/scene_object.h"

namespace lanternfold {

// A component that paints. A new kind overrides Draw, stays within Bounds, and stores whatever
// its looks depend on through Change: only the areas that changed are painted again.
class Drawable : public SortedComponent {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { Change(color_, color); }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

  Rect Bounds() const override { return Object().Box(); }

  // False when Draw would paint nothing.
  virtual bool IsVisible() const { return color_.a > 0; }
  virtual void Draw(Painter& painter) const = 0;

 private:
  const Drawable* AsDrawable() const final { return this; }

  Color color_ = kWhite;
};

}  // namespace lanternfold
