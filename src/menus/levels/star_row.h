#pragma once

#include "engine/math/color.h"
#include "menus/levels/level_standing.h"

namespace lanternfold {

class SceneObject;

// Replaces the children of `row` with a card's marks, one unit each, from the origin leftwards: a
// star for each point of difficulty, the medal, and the flag of a game in progress or the lock.
// Returns the length taken.
float FillStarRow(SceneObject& row, const LevelInfo& info, const LevelStanding& standing,
                  Color ink);

}  // namespace lanternfold
