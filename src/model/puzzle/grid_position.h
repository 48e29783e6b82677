#pragma once

#include <compare>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>  // Declares std::hash.
#include <vector>

namespace lanternfold {

// The standard board.
inline constexpr int kGridSize = 9;
inline constexpr int kBoxSize = 3;
inline constexpr int kCellCount = kGridSize * kGridSize;

// A cell of the standard board by its place in reading order, 0 to 80.
using CellIndex = int;

// A point measured in cells.
struct GridPoint {
  float x = 0;
  float y = 0;

  bool operator==(const GridPoint&) const = default;
};

// A cell coordinate. Row 1 is the top row and column 1 the left column; clues outside the board
// stand in row or column 0, or one past the board's size. Positions sort in reading order.
struct GridPosition {
  int row = 0;
  int column = 0;

  constexpr GridPosition() = default;
  constexpr GridPosition(int row, int column) : row(row), column(column) {}

  static constexpr GridPosition FromIndex(CellIndex index) {
    return {index / kGridSize + 1, index % kGridSize + 1};
  }
  // Only for positions on the standard grid.
  constexpr CellIndex Index() const { return (row - 1) * kGridSize + column - 1; }

  constexpr GridPosition Translate(int rows, int columns) const {
    return {row + rows, column + columns};
  }
  constexpr GridPosition AddPosition(GridPosition other) const {
    return Translate(other.row, other.column);
  }
  constexpr GridPosition AddPosition(int x, int y) const { return Translate(y, x); }
  constexpr GridPosition SubPosition(GridPosition other) const {
    return Translate(-other.row, -other.column);
  }

  constexpr int RowsTo(GridPosition other) const { return Gap(row, other.row); }
  constexpr int ColumnsTo(GridPosition other) const { return Gap(column, other.column); }
  constexpr int GetDistance(GridPosition other) const { return RowsTo(other) + ColumnsTo(other); }

  // A position is aligned with itself, but is no move away from itself.
  constexpr bool IsAligned(GridPosition other) const {
    return row == other.row || column == other.column;
  }
  constexpr bool IsNeighbor(GridPosition other) const { return GetDistance(other) == 1; }
  constexpr bool IsKnightMove(GridPosition other) const {
    return RowsTo(other) * ColumnsTo(other) == 2;
  }
  constexpr bool IsKingMove(GridPosition other) const {
    return *this != other && RowsTo(other) <= 1 && ColumnsTo(other) <= 1;
  }
  constexpr bool IsDiagonalMove(GridPosition other) const {
    return *this != other && RowsTo(other) == ColumnsTo(other);
  }

  // Down, up, right, left, then this position. Positions off the board are included.
  std::vector<GridPosition> GetNeighbors(bool includeSelf) const;
  // The eight around, from the bottom right backwards in reading order, then this position.
  std::vector<GridPosition> GetNeighborsIncludingDiagonals(bool includeSelf) const;

  constexpr bool IsOnStandardGrid() const {
    return row >= 1 && row <= kGridSize && column >= 1 && column <= kGridSize;
  }
  // 1 to 9 in reading order.
  constexpr int GetBoxNumber() const {
    return (row - 1) / kBoxSize * kBoxSize + (column - 1) / kBoxSize + 1;
  }

  constexpr GridPoint ToVector2() const {
    return {static_cast<float>(column), static_cast<float>(row)};
  }
  std::string ToString() const;              // "(3, 7)"
  std::string ToStringHintNotation() const;  // "r3c7"

  constexpr auto operator<=>(const GridPosition&) const = default;

 private:
  static constexpr int Gap(int a, int b) { return a > b ? a - b : b - a; }
};

// The steps to the orthogonal neighbours, in the order of GetNeighbors.
inline constexpr GridPosition kOrthogonalSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

std::ostream& operator<<(std::ostream& out, GridPosition position);

}  // namespace lanternfold

template <>
struct std::hash<lanternfold::GridPosition> {
  size_t operator()(lanternfold::GridPosition position) const {
    return static_cast<size_t>(position.column) * 13 + static_cast<size_t>(position.row) * 7;
  }
};
