#pragma once

#include "editor/generator/task.h"
#include "editor/generator/workbench.h"
#include "model/solver_grid/pe_puzzle_grid.h"

// The ways to a full solution. Each changes the grid only when it succeeds, and only its digits.
namespace lanternfold::generator {

bool IsBoardFull(const PE_PuzzleGrid& grid);

// Takes the way that suits the grid and the settings.
Task FillGrid(Workbench& bench, PE_PuzzleGrid& grid);

// Searches until the pass's time is up, and shows its progress once in each display slice.
Task PopulateBoard(Workbench& bench, PE_PuzzleGrid& grid);

// Takes the digits of one of the style's stored grids, if they are complete and keep this grid's
// rules.
bool PopulateFromValidBoards(Workbench& bench, PE_PuzzleGrid& grid);

// Completes the nine 9s of a queen puzzle, which a search in any other order finds too late.
void PlaceNinesQueenChessBoard(PE_PuzzleGrid& grid, Random& random);

}  // namespace lanternfold::generator
