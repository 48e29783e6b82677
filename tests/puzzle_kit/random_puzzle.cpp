/*
 * Derives a whole puzzle from one seed: the solution first, then constraints that fit its digits,
 * then a shuffled order of cells.
 */
#include "puzzle_kit/random_puzzle.h"

#include <vector>

#include "puzzle_kit/random_constraints.h"
#include "puzzle_kit/random_solution.h"

namespace lanternfold::kit {

PE_PuzzleGrid RandomPuzzle(std::string_view style, std::uint64_t seed, int givens) {
  Random random(seed);
  PE_PuzzleGrid grid;
  grid.style = style;
  grid.cells = RandomSolution(style, random);
  AddRandomConstraints(grid, random);

  std::vector<GridPosition> order(kAllPositions.begin(), kAllPositions.end());
  random.Shuffle(order);
  // The first `givens` cells of the order become known.
  for (int i = 0; i < kCellCount; ++i) grid.givens[order[i]] = i < givens;
  return grid;
}

}  // namespace lanternfold::kit
