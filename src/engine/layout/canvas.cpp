/*
 * Sizes the object to the screen's shape; an aspect of 1.5 gives 900 by 600 units.
 */
#include "engine/layout/canvas.h"

#include "engine/camera.h"

namespace lanternfold {

void Canvas::OnCreated() {
  Object().SetLayerOrder(sortingOrder_).SetScale(1 / kCanvasUnitsPerWorldUnit);
  Arrange();
}

void Canvas::Arrange() { Object().SetSize({Camera::Aspect() * kCanvasHeight, kCanvasHeight}); }

}  // namespace lanternfold
