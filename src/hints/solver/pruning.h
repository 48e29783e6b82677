#pragma once

#include "hints/solver/step.h"

namespace lanternfold::hints {

// Removes what the puzzle's variant rules exclude directly. It runs before every step, and takes
// none itself.
void RemoveImpossibleNotes(solving::Board& board);

// The same, for a board that was pruned before, when `openThen` were open. Until another digit is
// placed, only the rules that read the notes can find anything new.
void PruneAgain(solving::Board& board, CellSet openThen);

}  // namespace lanternfold::hints
