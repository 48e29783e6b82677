#pragma once

#include <optional>

#include "solving/board.h"

namespace lanternfold::solving {

// A digit that, within one or two boxes, fits only as many rows (or columns). It leaves those lines
// everywhere else. One box makes a Candidate Line, two make Multiple Lines.
struct BoxLines {
  UnitKind lineKind = UnitKind::Row;
  int digit = 0;
  NumberList boxes;
  NumberList lines;  // In the order first met.
};

// The first pattern that removes something: boxes in order, digits as first met.
std::optional<BoxLines> FindCandidateLine(const Board& board, UnitKind lineKind);
std::optional<BoxLines> FindMultipleLines(const Board& board, UnitKind lineKind);

// The cells that lose the digit, line by line; none when the pattern does not hold on this board.
CellList TargetsOf(const Board& board, const BoxLines& pattern);

}  // namespace lanternfold::solving
