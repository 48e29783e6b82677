#pragma once

#include "solving/board.h"
#include "solving/combinations.h"

namespace lanternfold::solving {

// Reasoning on the combinations of one cage. Callers first check that the cage shows its sum.

Combinations CombinationsWithPlacedDigits(const Board& board, const CageRule& cage);

struct CageNarrowing {
  // The combinations that need no digit which every cell of the cage has lost.
  Combinations remaining;
  // The lost digits that ruled a combination out; each combination blames its smallest.
  DigitSet missing;
};
CageNarrowing NarrowCage(const Board& board, const CageRule& cage);

// The digits that every remaining combination needs leave the cells that see all open cage cells.
struct CageOverlap {
  DigitSet digits;   // Only those that some target holds.
  CellList targets;  // In the sight order of the first open cage cell; empty when nothing goes.
};
CageOverlap FindCageOverlap(const Board& board, const CageRule& cage);

// The cage, showing its sum, that holds all places of a digit in a unit; null when there is none
// or the digit has fewer than two places.
const CageRule* CageConfining(const Board& board, int digit, Unit unit);

}  // namespace lanternfold::solving
