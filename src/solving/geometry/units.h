#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/puzzle/cell_set.h"
#include "solving/geometry/short_list.h"

namespace lanternfold::solving {

// Rows, columns and boxes are numbered from 1, as the player reads them.
constexpr CellIndex CellAt(int row, int column) { return GridPosition(row, column).Index(); }
constexpr int RowOf(CellIndex cell) { return GridPosition::FromIndex(cell).row; }
constexpr int ColumnOf(CellIndex cell) { return GridPosition::FromIndex(cell).column; }
constexpr int BoxOf(CellIndex cell) { return GridPosition::FromIndex(cell).GetBoxNumber(); }

enum class UnitKind : std::uint8_t { Box, Row, Column };
inline constexpr std::array kUnitKinds = {UnitKind::Box, UnitKind::Row, UnitKind::Column};

// What the digits of any unit add up to.
inline constexpr int kUnitSum = 45;

// A box, row or column, numbered 1 to 9; boxes run row by row from the top left.
struct Unit {
  UnitKind kind = UnitKind::Box;
  int number = 0;

  friend constexpr bool operator==(Unit, Unit) = default;
};

// "box", "row" or "column".
constexpr std::string_view UnitWord(UnitKind kind) {
  return kind == UnitKind::Box ? "box" : kind == UnitKind::Row ? "row" : "column";
}

// Columns for rows, rows for columns.
constexpr UnitKind CrossKind(UnitKind lineKind) {
  return lineKind == UnitKind::Row ? UnitKind::Column : UnitKind::Row;
}

constexpr Unit UnitOf(CellIndex cell, UnitKind kind) {
  if (kind == UnitKind::Box) return {kind, BoxOf(cell)};
  return {kind, kind == UnitKind::Row ? RowOf(cell) : ColumnOf(cell)};
}

// The nine units of a kind, in number order.
constexpr std::array<Unit, kGridSize> UnitsOf(UnitKind kind) {
  std::array<Unit, kGridSize> units;
  for (int i = 0; i < kGridSize; ++i) units[i] = {kind, i + 1};
  return units;
}

inline constexpr auto kUnitCells = [] {
  std::array<std::array<CellSet, kGridSize>, kUnitKinds.size()> table;
  for (UnitKind kind : kUnitKinds) {
    for (CellIndex cell : CellSet::All()) {
      table[static_cast<int>(kind)][UnitOf(cell, kind).number - 1].Add(cell);
    }
  }
  return table;
}();

// A CellSet is walked in reading order, which is also the order of the cells within any unit.
constexpr CellSet GetUnitPositions(Unit unit) {
  return kUnitCells[static_cast<int>(unit.kind)][unit.number - 1];
}
constexpr CellSet GetRowPositions(int row) { return GetUnitPositions({UnitKind::Row, row}); }
constexpr CellSet GetColumnPositions(int column) {
  return GetUnitPositions({UnitKind::Column, column});
}
constexpr CellSet GetBoxPositions(int box) { return GetUnitPositions({UnitKind::Box, box}); }
constexpr CellSet GetPositionsInSameUnit(UnitKind kind, CellIndex cell) {
  return GetUnitPositions(UnitOf(cell, kind));
}

// The numbers of the units of one kind that `cells` touch, in the order first met.
constexpr NumberList UnitNumbersOf(CellSet cells, UnitKind kind) {
  NumberList numbers;
  while (cells) {
    const Unit unit = UnitOf(cells.First(), kind);
    numbers.Add(unit.number);
    cells -= GetUnitPositions(unit);
  }
  return numbers;
}

// The orthogonal neighbours on the board: below, above, right, left.
using NeighborList = ShortList<4>;

inline constexpr auto kNeighbors = [] {
  std::array<NeighborList, kCellCount> table;
  for (CellIndex cell : CellSet::All()) {
    if (RowOf(cell) < kGridSize) table[cell].Add(cell + kGridSize);
    if (RowOf(cell) > 1) table[cell].Add(cell - kGridSize);
    if (ColumnOf(cell) < kGridSize) table[cell].Add(cell + 1);
    if (ColumnOf(cell) > 1) table[cell].Add(cell - 1);
  }
  return table;
}();

inline constexpr auto kNeighborSets = [] {
  std::array<CellSet, kCellCount> table;
  for (CellIndex cell : CellSet::All()) {
    for (CellIndex neighbor : kNeighbors[cell]) table[cell].Add(neighbor);
  }
  return table;
}();

constexpr const NeighborList& NeighborsOf(CellIndex cell) { return kNeighbors[cell]; }
constexpr CellSet NeighborSetOf(CellIndex cell) { return kNeighborSets[cell]; }
constexpr bool AreNeighbors(CellIndex a, CellIndex b) { return NeighborSetOf(a).Contains(b); }

}  // namespace lanternfold::solving
