#pragma once

#include "engine/scene/scene_object.h"

namespace lanternfold {

// The row above the level list, which holds the star counter and the sorting toggle.
enum class HeaderSide { Left = -1, Right = 1 };

inline constexpr float kHeaderItemHeight = 0.8f;
inline constexpr float kHeaderItemRadius = 0.22f;

// The width of the row: that of the list's panel, but clear of the screen's edges.
float HeaderWidth();

// Scales the item so that both fit the row, and moves it to its end. It keeps its y.
void PlaceInHeader(SceneObject& item, HeaderSide side);

}  // namespace lanternfold
