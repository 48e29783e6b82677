/*
 * Stores a value for each cell of the standard board in a fixed array, reached by index or by
 * position. The position operators pass through Checked, while the index operators go straight to
 * the array. kAllPositions is filled through the index operator, so the position at index i is the
 * one that FromIndex gives for i.
 */
#pragma once

#include <array>

#include "model/puzzle/grid_position.h"

namespace lanternfold {

// Not constexpr, so an off-board position in a constant expression fails to compile instead of
// throwing.
[[noreturn]] void ThrowOffBoard(GridPosition position);

// One value for each cell of the standard board, in reading order. Indices are trusted; a position
// off the board throws std::out_of_range.
template <class Value>
class CellArray {
 public:
  using value_type = Value;
  using const_iterator = typename std::array<Value, kCellCount>::const_iterator;

  constexpr CellArray() = default;
  constexpr explicit CellArray(const Value& everywhere) { fill(everywhere); }

  constexpr Value& operator[](CellIndex cell) { return values_[cell]; }
  constexpr const Value& operator[](CellIndex cell) const { return values_[cell]; }
  constexpr Value& operator[](GridPosition position) { return values_[Checked(position)]; }
  constexpr const Value& operator[](GridPosition position) const {
    return values_[Checked(position)];
  }

  constexpr void fill(const Value& value) { values_.fill(value); }
  constexpr auto begin() { return values_.begin(); }
  constexpr auto end() { return values_.end(); }
  constexpr auto begin() const { return values_.begin(); }
  constexpr auto end() const { return values_.end(); }
  constexpr bool operator==(const CellArray& other) const { return values_ == other.values_; }

 private:
  static constexpr CellIndex Checked(GridPosition position) {
    // The check comes first, so that Index is asked only about positions on the board.
    if (!position.IsOnStandardGrid()) ThrowOffBoard(position);
    return position.Index();
  }

  // The braces value-initialize the elements, so a default CellArray of int holds zeros.
  std::array<Value, kCellCount> values_{};
};

// The 81 positions in reading order.
inline constexpr CellArray<GridPosition> kAllPositions = [] {
  CellArray<GridPosition> positions;
  for (CellIndex cell = 0; cell < kCellCount; ++cell)
    positions[cell] = GridPosition::FromIndex(cell);
  return positions;
}();

}  // namespace lanternfold
