/*
 * Indexes an answer both by cell and by digit, so that the classic-grid test and the comparison
 * with a board become set operations on the cells of each digit.
 */
#include "solving/solution.h"

#include <algorithm>

#include "model/solver_grid/pe_puzzle_grid.h"

namespace lanternfold::solving {
namespace {

bool TouchesEveryUnit(CellSet cells) {
  for (UnitKind kind : kUnitKinds) {
    for (Unit unit : UnitsOf(kind)) {
      if (!cells.Intersects(GetUnitPositions(unit))) return false;
    }
  }
  return true;
}

}  // namespace

Solution::Solution(const PE_PuzzleGrid& grid) {
  for (CellIndex cell : CellSet::All()) {
    const int digit = digits_[cell] = grid.cells[cell];
    // A value outside 1 to kGridSize joins no set, and one such cell is enough to keep AgreesWith
    // false.
    if (digit >= 1 && digit <= kGridSize) cellsOfDigit_[digit - 1].Add(cell);
  }
  isClassicGrid_ = std::all_of(cellsOfDigit_.begin(), cellsOfDigit_.end(), TouchesEveryUnit);
}

bool Solution::AgreesWith(const Board& board) const {
  CellSet agreeing;
  for (int digit : DigitSet::All()) {
    agreeing |= cellsOfDigit_[digit - 1] & (board.Places(digit) | board.CellsWith(digit));
  }
  return agreeing == CellSet::All();
}

}  // namespace lanternfold::solving
