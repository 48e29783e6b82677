#pragma once

#include "solving/board.h"

namespace lanternfold::solving {

// The direct consequences of each variant rule: no step is taken and no sentence written. Each
// function makes one walk, never to a fixed point, because grades depend on what is left to the
// techniques. None asks whether its rule is in force: each solver has gates of its own.

// These depend on the placed digits alone: repeating them changes nothing until the next placement.
void RemoveImpossibleNotesNonConsecutive(Board& board);
void RemoveImpossibleNotesKiller(Board& board);
void RemoveImpossibleNotesKropki(Board& board);
void RemoveImpossibleNotesXV(Board& board);

// These also read the notes.
void RemoveImpossibleNotesArrow(Board& board);
// The hint engine joins every connected renban line, the generator's fill only in one walk.
void RemoveImpossibleNotesRenban(Board& board, RenbanJoin join);
// With RenbanJoin::Connected.
void RemoveImpossibleNotesRenban(Board& board);

// The digits that leave room for the rest of a strictly rising thermometer of `length` cells, at
// `index` from its bulb.
constexpr DigitSet ThermometerDigitsAt(int index, int length) {
  return DigitSet::Between(index + 1, kGridSize - (length - 1 - index));
}

}  // namespace lanternfold::solving
