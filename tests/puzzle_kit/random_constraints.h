#pragma once

#include "model/solver_grid/pe_puzzle_grid.h"
#include "support/random.h"

namespace lanternfold::kit {

// Draws the lines, cages, explicit edge marks and parity marks that the style of `grid` names, all
// true of its digits.
void AddRandomConstraints(PE_PuzzleGrid& grid, Random& random);

}  // namespace lanternfold::kit
