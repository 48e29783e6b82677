#pragma once

#include <type_traits>

#include "model/puzzle/cell_array.h"
#include "model/puzzle/cell_set.h"
#include "model/puzzle/digit_set.h"

namespace lanternfold {

// A solver's notes: the digits each open cell may still hold. A cell that is not open has no
// candidates; an open cell without any is a contradiction.
class Candidates {
 public:
  constexpr CellSet OpenCells() const { return open_; }
  constexpr bool IsOpen(CellIndex cell) const { return open_.Contains(cell); }
  // False off the board.
  constexpr bool IsOpen(GridPosition position) const { return open_.Contains(position); }

  constexpr DigitSet operator[](CellIndex cell) const { return digits_[cell]; }
  // Empty off the board.
  constexpr DigitSet operator[](GridPosition position) const {
    return position.IsOnStandardGrid() ? digits_[position.Index()] : DigitSet();
  }

  // Opens the cell with exactly these candidates.
  constexpr void Set(CellIndex cell, DigitSet digits) {
    open_.Add(cell);
    digits_[cell] = digits;
  }
  constexpr void Close(CellIndex cell) {
    open_.Remove(cell);
    digits_[cell] = {};
  }

  // Each returns whether the cell lost a candidate.
  constexpr bool Keep(CellIndex cell, DigitSet digits) { return Remove(cell, ~digits); }
  constexpr bool Remove(CellIndex cell, int digit) { return Remove(cell, DigitSet::Of(digit)); }
  constexpr bool Remove(CellIndex cell, DigitSet digits) {
    const bool lost = digits_[cell].Intersects(digits);
    digits_[cell] -= digits;
    return lost;
  }

  constexpr bool operator==(const Candidates&) const = default;

 private:
  CellArray<DigitSet> digits_;
  CellSet open_;
};

static_assert(std::is_trivially_copyable_v<Candidates>);

}  // namespace lanternfold
