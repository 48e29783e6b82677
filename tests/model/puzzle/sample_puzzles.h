/*
 * Supplies the solved board and the helpers that turn puzzle lines into a parsed grid for the
 * tests.
 */
#pragma once

#include <string>

#include "model/puzzle/cell_array.h"
#include "model/puzzle/puzzle_grid.h"

namespace lanternfold {

inline constexpr char kSolution[] =
    "123456789"
    "456789123"
    "789123456"
    "234567891"
    "567891234"
    "891234567"
    "345678912"
    "678912345"
    "912345678";

// The top-left `size` rows and columns of kSolution, with the first row given.
inline std::string CellLines(int size = 9) {
  std::string text;
  for (GridPosition position : kAllPositions) {
    if (position.row > size || position.column > size) continue;
    text += "cell:" + std::to_string(position.row) + ":" + std::to_string(position.column) + ":" +
            kSolution[position.Index()] + (position.row == 1 ? ":True\n" : ":false\n");
  }
  return text;
}

// The lines under test come before the cells, so they keep their own line numbers; the added
// newline keeps the last one apart from the first cell.
inline std::shared_ptr<PuzzleGrid> Puzzle(const std::string& lines, int size = 9) {
  return PuzzleGrid::ParsePuzzleGrid(lines + "\n" + CellLines(size));
}

using Positions = std::vector<GridPosition>;

}  // namespace lanternfold
