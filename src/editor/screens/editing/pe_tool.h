#pragma once

#include <string>

#include "model/solver_grid/pe_puzzle_grid.h"

namespace lanternfold {

// What a tap on the editor's board does. A digit tool has its digit's number; Zero clears.
// clang-format off
enum class PE_Tool {
  Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine,
  Generic, Given, Empty,
  Line, LineEraser, Cage, CageEraser, EvenCell, OddCell,
};
// clang-format on

// How to use the tool on this grid, in a sentence or two.
std::string ToolGuidance(PE_Tool tool, const PE_PuzzleGrid& grid);

}  // namespace lanternfold
