/*
 * Decides from the player's digits whether the board is solved and which cells lie under fog.
 * IsSolved and SettleFog walk state.cells beside puzzle.cells, so both must be in the same order.
 * SettleFog uses the cover to rewrite the givens' digits and hands back the changed copy.
 */
#include "model/play/play_state.h"

#include <algorithm>
#include <optional>

#include "model/puzzle/puzzle_grid.h"
#include "support/lists.h"

namespace lanternfold {

bool IsSolved(const PlayState& state, const PuzzleGrid& puzzle) {
  if (state.cells.empty() || state.cells.size() != puzzle.cells.size()) return false;
  auto entries = state.cells.begin();
  for (const auto& [position, cell] : puzzle.cells) {
    if ((entries++)->value != cell.value) return false;
  }
  return true;
}

namespace {

bool HoldsSolution(const PlayState& state, const PuzzleGrid& puzzle, GridPosition position) {
  const std::optional<std::size_t> place = puzzle.cells.PlaceOf(position);
  return place && *place < state.cells.size() &&
         state.cells[*place].value == puzzle.cells.at(position).value;
}

}  // namespace

bool IsCoveredByFog(const PlayState& state, const PuzzleGrid& puzzle, GridPosition position) {
  if (!puzzle.cells.contains(position) || !puzzle.IsStartingFog(position) ||
      HoldsSolution(state, puzzle, position)) {
    return false;
  }
  // Only a correct neighbour that is no given lifts the fog, so revealed givens cannot uncover
  // further cells in a chain.
  return std::ranges::none_of(
      position.GetNeighborsIncludingDiagonals(false), [&](GridPosition around) {
        const Cell* neighbor = puzzle.cells.Find(around);
        return neighbor && !neighbor->isGiven && HoldsSolution(state, puzzle, around);
      });
}

PlayState SettleFog(PlayState state, const PuzzleGrid& puzzle,
                    const std::vector<GridPosition>& wasCovered) {
  auto entries = state.cells.begin();
  for (const auto& [position, cell] : puzzle.cells) {
    if (entries == state.cells.end()) break;
    CellEntries& own = *entries++;
    if (!cell.isGiven) continue;
    // Changing a given here cannot alter another cell's cover, so the result does not depend on
    // the order of the walk.
    const bool isCovered = IsCoveredByFog(state, puzzle, position);
    // Only a newly covered given loses its digit; one that was already covered keeps what the
    // player entered.
    if (isCovered && isCovered != ListContains(wasCovered, position)) own.value = 0;
    if (!isCovered && own.value != cell.value) own.SetValue(cell.value);
  }
  return state;
}

std::vector<GridPosition> FogPositions(const PlayState& state, const PuzzleGrid& puzzle) {
  std::vector<GridPosition> fog;
  for (const auto& [position, cell] : puzzle.cells) {
    if (IsCoveredByFog(state, puzzle, position)) fog.push_back(position);
  }
  return fog;
}

}  // namespace lanternfold
