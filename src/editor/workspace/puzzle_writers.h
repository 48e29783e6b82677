#pragma once

#include <string>
#include <string_view>

#include "model/solver_grid/pe_puzzle_grid.h"

// The texts of the workspace's puzzle files (docs/puzzle-format.md). `sumText` is the editor's sum
// field: it is written as typed when it holds an integer above 0, and left out otherwise.
namespace lanternfold {

// Work in progress, in the editor dialect: each cell with its digit and its type.
std::string PartialPuzzleText(const PE_PuzzleGrid& grid, std::string_view sumText);

// A puzzle made by hand, in the game dialect: its givens are the cells of the type Given.
std::string CompletePuzzleText(const PE_PuzzleGrid& grid, std::string_view sumText);

// A generated puzzle, in the game dialect, with its analysis record and its edge marks: its givens
// are the cells whose flag is set.
std::string GeneratedPuzzleText(const PE_PuzzleGrid& grid);

}  // namespace lanternfold
