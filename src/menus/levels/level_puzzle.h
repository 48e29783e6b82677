#pragma once

#include <memory>

#include "model/puzzle/level_info.h"
#include "model/puzzle/puzzle_grid.h"

namespace lanternfold {

// The puzzle of a listed level: from its file when it has one, else from the open pack's packaged
// texts. A puzzle that is missing or malformed is logged and gives null.
std::shared_ptr<PuzzleGrid> ReadLevelPuzzle(const LevelInfo& info);

}  // namespace lanternfold
