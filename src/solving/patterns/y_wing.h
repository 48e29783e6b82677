#pragma once

#include <optional>
#include <string>

#include "solving/board.h"

namespace lanternfold::solving {

// A pivot with candidates a/b that sees wings with a/z and b/z. One wing must be z, so no cell that
// sees both can be.
struct YWingCells {
  CellIndex pivot = 0;
  CellIndex firstWing = 0;
  CellIndex secondWing = 0;
};

// The first Y-Wing that removes something: pivots in reading order, wings in sight order.
std::optional<YWingCells> FindYWing(const Board& board);

// The digit z, as a set; empty when the three cells do not hold the pattern on this board.
DigitSet DigitOf(const Board& board, YWingCells wing);

// The cells that lose z, in the first wing's sight order.
CellList TargetsOf(const Board& board, YWingCells wing);

// The step's sentence. Call it before z is removed.
std::string Explain(const Board& board, YWingCells wing);

}  // namespace lanternfold::solving
