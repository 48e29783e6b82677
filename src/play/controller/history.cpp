/*
 * Passes each call on to the board's state owner, if there is one, and shows the play state that
 * an undo or redo hands back.
 */
#include "play/controller/history.h"

namespace lanternfold::history {

void RecordMove(const BoardObjects& board) {
  if (board.stateOwner) board.stateOwner->Record();
}

void Undo(const BoardObjects& board) {
  if (!board.stateOwner) return;
  if (const std::optional<PlayState> move = board.stateOwner->Undo()) board.ShowMove(*move);
}

void Redo(const BoardObjects& board) {
  if (!board.stateOwner) return;
  if (const std::optional<PlayState> move = board.stateOwner->Redo()) board.ShowMove(*move);
}

}  // namespace lanternfold::history
