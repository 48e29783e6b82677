#pragma once

#include "engine/camera.h"

namespace lanternfold {

// Screens wider than this use the landscape forms; a square one is still portrait.
inline constexpr float kLandscapeAspect = 1.19f;

// A 9:19.5 phone is tall; a 9:19 one is not.
inline constexpr float kTallAspect = 0.47205356f;

inline bool IsLandscape() { return Camera::Aspect() > kLandscapeAspect; }
inline bool IsTallScreen() { return Camera::Aspect() <= kTallAspect; }

}  // namespace lanternfold
