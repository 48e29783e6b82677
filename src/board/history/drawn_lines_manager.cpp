/*
 * Copies the host's drawn lines into a snapshot when the game state changes, and hands a snapshot
 * back to the host on undo or redo.
 */
#include "board/history/drawn_lines_manager.h"

#include <algorithm>

namespace lanternfold {

bool DrawnLinesManager::DrawnLinesState::operator==(const DrawnLinesState& other) const {
  // The type is compared besides the pair's own equality, so states that differ only in a line's
  // type are unequal.
  return std::ranges::equal(lines, other.lines, [](const auto& mine, const auto& theirs) {
    return mine == theirs && mine.second.lineType == theirs.second.lineType;
  });
}

void DrawnLinesManager::OnGameStateChanged() {
  DrawnLinesState state;
  for (const Line& line : manager_.GetDrawnLines()) state.AddLine(line);
  history_.Record(std::move(state));
}

void DrawnLinesManager::Restore(const DrawnLinesState* state) {
  if (!state) return;
  std::vector<Line> lines;
  for (const auto& [index, line] : state->lines) lines.push_back(line);
  manager_.InitializeDrawnLinesFromGameState(lines);
}

}  // namespace lanternfold
