#pragma once

#include <set>
#include <vector>

#include "solving/board.h"

// The totals that lines can still make, from their digits and candidates.
namespace lanternfold::generator {

using Sums = std::set<int>;

// Cells that see each other take different digits, unless four or more digits are placed: then the
// answer is the simple one.
Sums GetPossibleSumsOnLine(const solving::Board& board, const solving::CellList& line);

// Digits may repeat, and a cell without a candidate adds nothing.
Sums GetPossibleSumsOnLineSimple(const solving::Board& board, const solving::CellList& line);

// The totals that every line can make.
Sums GetOverlappingSums(const std::vector<Sums>& possibleSums);

}  // namespace lanternfold::generator
