/*
 * Compares the digits on the board with the solution, giving one message about the wrong ones if
 * there are any and the solver's steps otherwise. The answer is kept and handed out again until
 * STATE_CHANGED is set, so a digit change that leaves the flag alone keeps the old hint.
 */
#include "play/controller/smart_hints.h"

#include "hints/solver/pe_puzzle_hints.h"

namespace lanternfold {

std::vector<std::string> SmartHintFor(const PlayState& state, const PuzzleGrid& puzzle) {
  PE_PuzzleGrid grid = PE_PuzzleGrid::ConvertPuzzleGrid(puzzle);
  std::vector<GridPosition> wrong;
  // Entries are matched to puzzle cells by order alone, so both containers must list the cells in
  // the same order. If the state runs out first, the remaining cells count as neither wrong nor
  // given.
  auto entries = state.cells.begin();
  for (const auto& [position, cell] : puzzle.cells) {
    if (entries == state.cells.end()) break;
    const int value = (entries++)->value;
    if (value == 0) continue;
    if (value != cell.value) wrong.push_back(position);
    // Digits off the standard grid are checked above but not passed on to the solver.
    if (position.IsOnStandardGrid()) grid.givens[position] = true;
  }
  return wrong.empty() ? PE_PuzzleHints::GetHint(grid)
                       : std::vector{PE_PuzzleHints::GetHintErrorMessage(wrong)};
}

const std::vector<std::string>& SmartHints::For(const PlayBoard& board) {
  if (STATE_CHANGED) {
    smartHints_ = SmartHintFor(board.stateOwner->state, *board.puzzle);
    // The flag is static and so shared by all SmartHints. It is cleared last, so an exception
    // while working out the hint leaves it set.
    STATE_CHANGED = false;
  }
  return smartHints_;
}

}  // namespace lanternfold
