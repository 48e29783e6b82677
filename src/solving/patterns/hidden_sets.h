#pragma once

#include "solving/board.h"

namespace lanternfold::solving {

// The first `size` digits, in dictionary order, that have only `size` places in the unit between
// them and share those places with some other candidate. Empty when there are none.
DigitSet FindHiddenNumbers(const Board& board, Unit unit, int size);

// The places of the digits in the order sentences name them: digit by digit, each cell once.
CellList HiddenSetCells(const Board& board, Unit unit, DigitSet digits);

}  // namespace lanternfold::solving
