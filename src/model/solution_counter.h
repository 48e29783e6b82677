#pragma once

#include "model/pe_puzzle_grid.h"

namespace lanternfold {

// The ways to fill the open cells under the rules of IsValidGrid, with 2 for two or more. The known
// cells must be valid among themselves.
int CountSolutionsUpToTwo(const PE_PuzzleGrid& grid);

}  // namespace lanternfold
