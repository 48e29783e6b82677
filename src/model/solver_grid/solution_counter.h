#pragma once

#include <optional>

#include "model/solver_grid/pe_puzzle_grid.h"

namespace lanternfold {

// The ways to fill the open cells under the rules of IsValidGrid, with 2 for two or more. The known
// cells must be valid among themselves.
int CountSolutionsUpToTwo(const PE_PuzzleGrid& grid);

// The same, or nothing when the search would have to visit more than `mostPositions`.
std::optional<int> CountSolutionsUpToTwo(const PE_PuzzleGrid& grid, long mostPositions);

}  // namespace lanternfold
