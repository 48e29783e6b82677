#include "play/controller/smart_hints.h"

#include "hints/solver/pe_puzzle_hints.h"

namespace lanternfold {

const std::vector<std::string>& SmartHints::For(const PlayBoard& board) {
  if (STATE_CHANGED) UpdateSmartHints(board);
  return smartHints_;
}

void SmartHints::UpdateSmartHints(const PlayBoard& board) {
  PE_PuzzleGrid grid = PE_PuzzleGrid::ConvertPuzzleGrid(*board.puzzle);
  std::vector<GridPosition> wrong;
  for (const CellObject* cell : board.cells) {
    if (cell->GetValue() == 0) continue;
    const GridPosition position = cell->GetPosition();
    if (!cell->IsValueCorrect()) wrong.push_back(position);
    if (position.IsOnStandardGrid()) grid.givens[position] = true;
  }
  smartHints_ = wrong.empty() ? PE_PuzzleHints::GetHint(grid)
                              : std::vector{PE_PuzzleHints::GetHintErrorMessage(wrong)};
  STATE_CHANGED = false;
}

}  // namespace lanternfold
