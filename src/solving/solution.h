#pragma once

#include <array>

#include "solving/board.h"

namespace lanternfold::solving {

// A puzzle's answer. Solvers use it only to check themselves, never to deduce.
class Solution {
 public:
  explicit Solution(const PE_PuzzleGrid& grid);

  int DigitAt(CellIndex cell) const { return digits_[cell]; }

  // Whether every row, column and 3×3 box holds 1 to 9, as all techniques assume. It is false for
  // 6×6 and most irregular puzzles.
  bool IsClassicGrid() const { return isClassicGrid_; }

  // Whether every placed digit is right and every open cell still has its right digit.
  bool AgreesWith(const Board& board) const;

 private:
  std::array<int, kCellCount> digits_;
  std::array<CellSet, kGridSize> cellsOfDigit_;
  bool isClassicGrid_;
};

}  // namespace lanternfold::solving
