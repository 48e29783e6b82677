#include "solving/solution.h"

#include "model/pe_puzzle_grid.h"

namespace lanternfold::solving {

Solution::Solution(const PE_PuzzleGrid& grid) {
  for (CellIndex cell : CellSet::All()) {
    const int digit = digits_[cell] = grid.cells[cell];
    if (digit >= 1 && digit <= kGridSize) cellsOfDigit_[digit - 1].Add(cell);
  }
}

bool Solution::IsClassicGrid() const {
  for (UnitKind kind : kUnitKinds) {
    for (Unit unit : UnitsOf(kind)) {
      for (CellSet cells : cellsOfDigit_) {
        if (!(cells & GetUnitPositions(unit))) return false;
      }
    }
  }
  return true;
}

bool Solution::AgreesWith(const Board& board) const {
  CellSet agreeing;
  for (int digit : DigitSet::All()) {
    agreeing |= cellsOfDigit_[digit - 1] & (board.Places(digit) | board.CellsWith(digit));
  }
  return agreeing == CellSet::All();
}

}  // namespace lanternfold::solving
