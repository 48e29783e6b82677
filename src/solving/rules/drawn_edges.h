#pragma once

#include "model/solver_grid/pe_puzzle_grid.h"
#include "solving/rules/edge.h"

namespace lanternfold::solving {

// Reads a grid's edge marks as the board draws them. The grid's own queries also answer for marks
// that the style never shows, and break ties by a narrower reading of the variants.
class DrawnEdges {
 public:
  explicit DrawnEdges(const PE_PuzzleGrid& grid);

  Edge Between(CellIndex a, CellIndex b) const;

 private:
  Edge DerivedBetween(GridPosition a, GridPosition b) const;

  PE_PuzzleGrid grid_;  // With every presented constraint spelled out as a variant.
  bool showsDots_;
  bool showsXV_;
};

}  // namespace lanternfold::solving
