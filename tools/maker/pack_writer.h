#pragma once

#include <string>
#include <vector>

#include "maker/sketch.h"
#include "model/puzzle/level_info.h"

namespace lanternfold::maker {

// The finished text of the pack's level at `index`: header, hints, clues and cells.
std::string PuzzleText(const PackRecipe& pack, int index, const Sketch& sketch);

// Describes the pack's levels from their puzzles' texts.
std::vector<LevelInfo> DescribeLevels(const PackRecipe& pack,
                                      const std::vector<std::string>& texts);

// The pack's file under assets/Packs.
std::string LevelListText(const std::vector<LevelInfo>& levels);

}  // namespace lanternfold::maker
