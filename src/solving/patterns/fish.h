#pragma once

#include "solving/board.h"

// A fish is a few rows (or columns), its base lines, in which a digit fits only as many columns
// (rows). The digit leaves the rest of those cross lines.
namespace lanternfold::solving {

// The first `size` base lines, in dictionary order, whose fish removes something; empty when there
// are none. Only lines with at least `fewestPlaces` places for the digit serve.
NumberList FindFishBases(const Board& board, int digit, UnitKind baseKind, int size,
                         int fewestPlaces = 1);

struct FishCatch {
  NumberList crossLines;  // In the order in which the base lines meet them.
  CellList targets;       // Cross line by cross line; empty when the fish does not hold.
};
FishCatch CatchOf(const Board& board, int digit, UnitKind baseKind, const NumberList& bases);

}  // namespace lanternfold::solving
