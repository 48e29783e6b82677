#pragma once

#include <string>
#include <vector>

#include "exact/diagram.h"
#include "exact/digits.h"
#include "model/puzzle/grid_position.h"

namespace lanternfold::exact {

// Cells that hold every digit exactly once.
struct Unit {
  enum class Kind { Region, Row, Column };

  Kind kind;
  std::string name;  // As a sentence would call it: "row 3".
  Cells cells;
};

// One demand of a variant rule on some cells.
struct Constraint {
  std::string name;  // As a sentence would call it: "the cage at r1c2".
  Cells cells;
  const Diagram* diagram = nullptr;
  // The cells that must be clear of fog before a player can read the clue.
  CellSet drawnOn;
  // Set for what a player does not see at a glance (a missing dot, a total left over by cages):
  // the least difficulty of a step that uses it.
  int subtlety = 0;
};

// A puzzle reduced to what a solver needs: it knows nothing of styles, lines or marks.
struct Problem {
  int CellCount() const { return size * size; }
  int CellAt(GridPosition position) const {
    return (position.row - 1) * size + position.column - 1;
  }
  GridPosition PositionOf(int cell) const { return {cell / size + 1, cell % size + 1}; }
  std::string NameOf(int cell) const { return PositionOf(cell).ToStringHintNotation(); }

  int size = 0;
  Digits solution{};  // The one that the puzzle's text claims.
  CellSet givens;
  CellSet fog;
  std::vector<Unit> units;               // The rows, the columns, then the regions.
  std::array<CellSet, kMaxCells> peers;  // For each cell, the others that must differ from it.
  std::vector<Constraint> constraints;
};

}  // namespace lanternfold::exact
