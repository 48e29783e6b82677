#pragma once

#include <vector>

#include "model/solver_grid/pe_puzzle_grid.h"

namespace lanternfold {

// An explicit mark, with the two cells that it joins.
struct EdgePair {
  GridPosition first;
  GridPosition second;
  EdgeType type;
};

// Every explicit mark of the grid once, beginning at whichever of its cells was marked first.
std::vector<EdgePair> GetEdgeDotPairs(const PE_PuzzleGrid& grid);

}  // namespace lanternfold
