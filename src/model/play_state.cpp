/*
 * Compares the player's digits with the solution by walking both cell lists in step; an empty or
 * differently sized board is unsolved.
 */
#include "model/play_state.h"

#include "model/puzzle_grid.h"

namespace lanternfold {

bool IsSolved(const PlayState& state, const PuzzleGrid& puzzle) {
  if (state.cells.empty() || state.cells.size() != puzzle.cells.size()) return false;
  auto entries = state.cells.begin();
  for (const auto& [position, cell] : puzzle.cells) {
    if ((entries++)->value != cell.value) return false;
  }
  return true;
}

}  // namespace lanternfold
