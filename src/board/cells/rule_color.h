#pragma once

#include <string_view>

#include "model/puzzle/puzzle_grid.h"

namespace lanternfold {

// The name of the colour that the puzzle's rules give a cell, on the played board and in a
// miniature alike; empty when they give none.
std::string_view RuleColorName(const PuzzleGrid& puzzle, const Cell& cell);

}  // namespace lanternfold
