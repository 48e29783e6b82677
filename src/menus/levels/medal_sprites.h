#pragma once

#include "engine/draw/sprite_renderer.h"
#include "progress/medal.h"

namespace lanternfold {

// Filled for counters, outlined for level cards. Medal::None has no picture.
Sprite MedalSprite(Medal medal);
Sprite OutlinedMedalSprite(Medal medal);

}  // namespace lanternfold
