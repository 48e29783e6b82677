#pragma once

#include "model/solver_grid/pe_puzzle_grid.h"

namespace lanternfold {

enum class BoardTransform {
  MirrorVertical,    // Top and bottom swap.
  MirrorHorizontal,  // Left and right swap.
  RotateClockwise,
  RotateCounterClockwise,
};

// The grid with all that the editor can draw on it moved. Lines keep their direction.
PE_PuzzleGrid Transformed(const PE_PuzzleGrid& grid, BoardTransform transform);

}  // namespace lanternfold
