#pragma once

#include <string>

#include "model/solver_grid/pe_puzzle_grid.h"

// What keeps every pass from making a puzzle of a level, told to its author.
namespace lanternfold::generator {

// Why no pass could ever make a puzzle of the level, as a sentence; empty when one might. The
// search for a solution here is short, so a level that it lets through may still have none.
std::string FindObstacle(const PE_PuzzleGrid& level);

// For a level that has been seen to have no solution: the line or cage that has none on its own
// where there is one, or else what does not go together.
std::string NameUnfillable(const PE_PuzzleGrid& level);

}  // namespace lanternfold::generator
