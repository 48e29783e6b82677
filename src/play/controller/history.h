#pragma once

#include "board/builder/board_builder.h"

// Undo and redo. The board's play state has one history of whole states, by move; move 0 is the
// board as the scene starts. A board that was never built has none.

namespace lanternfold::history {

void RecordMove(const BoardObjects& board);
void Undo(const BoardObjects& board);
// Does nothing when there is no move to redo.
void Redo(const BoardObjects& board);

}  // namespace lanternfold::history
