#pragma once

#include <vector>

#include "model/puzzle/cell_set.h"
#include "model/puzzle/digit_set.h"
#include "model/solver_grid/pe_puzzle_grid.h"

namespace lanternfold {

// Where a candidate grid forbids a digit, with its style looked up once.
class Restrictions {
 public:
  explicit Restrictions(const PE_PuzzleGrid& grid);

  // The cells that may not repeat `digit` when `cell` holds it, `cell` among them.
  CellSet Seen(CellIndex cell, int digit) const;
  // The same cells in the order of PE_PuzzleGrid::GetRestrictedPositions.
  std::vector<GridPosition> SeenInOrder(CellIndex cell, int digit) const;

  // Whether nines also see each other along diagonals.
  bool HasQueens() const { return queen_; }

  // The cells that may not hold a digit consecutive to that of `cell`.
  CellSet NonConsecutiveWith(CellIndex cell) const;

  // The digits that the cell's parity marks allow.
  DigitSet AllowedByParity(CellIndex cell) const;

  // The rows, columns, boxes and killer cages: groups whose digits all differ.
  std::vector<CellSet> DistinctGroups() const;

 private:
  template <class Visit>
  void ForEachMove(CellIndex cell, int digit, Visit visit) const;

  bool knight_;
  bool king_;
  bool queen_;
  bool nonConsecutive_;
  CellSet even_;
  CellSet odd_;
  SharedList<Cage> killerCages_;
  CellArray<CellSet> cageMates_;
};

}  // namespace lanternfold
