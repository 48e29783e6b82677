#pragma once

// Undo and redo. The cells and the drawn lines each keep their own snapshots; these calls reach
// all of them, which keeps their move counts equal. Move 0 is the board as the scene starts.

namespace lanternfold::history {

void RecordMove();
void Undo();
// Does nothing when there is no move to redo.
void Redo();

}  // namespace lanternfold::history
