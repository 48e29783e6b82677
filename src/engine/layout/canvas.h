#pragma once

#include "engine/layout/layout.h"

namespace lanternfold {

inline constexpr float kCanvasUnitsPerWorldUnit = 60;
inline constexpr float kCanvasHeight = 600;

// Makes its object a layer of widgets that fills the screen: 600 units high, as wide as the
// screen's shape makes it, with the origin in the middle. A canvas is part of the scene like any
// object, so SetWorldPosition puts a widget over a thing in the world.
class Canvas : public Layout {
 public:
  // Above everything that the world sorts.
  static constexpr int kDefaultOrder = 100;

  explicit Canvas(int sortingOrder = kDefaultOrder) : sortingOrder_(sortingOrder) {}

  void OnCreated() override;
  void Arrange() override;

 private:
  int sortingOrder_;
};

}  // namespace lanternfold
