/*
 * Derives the camera's measures from the current stage's screen size on each call, so a resized
 * screen needs no update here.
 */
#include "engine/camera.h"

#include "engine/stage.h"

namespace lanternfold::Camera {

Resolution ScreenSize() { return Stage::Current().ScreenSize(); }

float Aspect() {
  const Resolution screen = ScreenSize();
  return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

float VisibleWidth() { return Aspect() * kOrthographicSize * 2; }

Rect VisibleRect() { return Rect::Around({}, {VisibleWidth(), kOrthographicSize * 2}); }

Affine WorldToScreen() {
  const Resolution screen = ScreenSize();
  const Vec2 centre{screen.width / 2.0f, screen.height / 2.0f};
  // On a 1920 by 1080 screen, 540 / 5 gives 108 pixels per unit, and the world point (1, 1) lands
  // at (1068, 432): the negative y turns the axis over.
  const float pixelsPerUnit = centre.y / kOrthographicSize;
  return {{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, centre};
}

Vec2 ScreenToWorld(Vec2 screenPoint) { return WorldToScreen().Inverse()->Map(screenPoint); }

void SetBackgroundColor(Color color) { Stage::Current().Picture().SetBackgroundColor(color); }

}  // namespace lanternfold::Camera
