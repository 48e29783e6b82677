#pragma once

#include "engine/math/affine.h"
#include "engine/math/color.h"
#include "engine/platform.h"

// The one camera: orthographic, on the world's origin, ten units high and as wide as the screen.
namespace lanternfold::Camera {

inline constexpr float kOrthographicSize = 5;  // Half the visible height.

Resolution ScreenSize();
float Aspect();  // Width over height.
float VisibleWidth();
Rect VisibleRect();

// Screen points are device pixels from the top-left corner, y down.
Affine WorldToScreen();
Vec2 ScreenToWorld(Vec2 screenPoint);

// The colour behind everything.
void SetBackgroundColor(Color color);

}  // namespace lanternfold::Camera
