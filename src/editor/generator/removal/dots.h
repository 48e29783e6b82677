#pragma once

#include "editor/generator/task.h"
#include "editor/generator/workbench.h"
#include "model/solver_grid/pe_puzzle_grid.h"

// The dots and XV marks of the styles that show only some of them.
namespace lanternfold::generator {

bool HasPartialDots(const PE_PuzzleGrid& grid);

// Marks every pair of neighbours of a full grid that a mark of the style fits. A pair that two
// marks fit gets either.
void PlaceDominoDots(PE_PuzzleGrid& grid, Random& random);

enum class DotOrder { Random, BesideGivensFirst };

// Tries to do without about 60 in 100 of the marks, one in each frame. A mark goes when the
// analyser still solves the puzzle, and its verdict then replaces the grid's analysis record.
Task RemoveDominoDotsFromBoard(Workbench& bench, PE_PuzzleGrid& grid, DotOrder order);

}  // namespace lanternfold::generator
