#pragma once

#include <string>

#include "exact/problem.h"
#include "model/puzzle/puzzle_grid.h"

namespace lanternfold::exact {

// Whether a puzzle is fit to be played.
struct Verdict {
  std::string breach;  // How the stored solution breaks the rules; empty when it obeys them.
  int solutions = 0;   // 0, 1, or 2 for several.

  bool IsSound() const { return breach.empty() && solutions == 1; }
  std::string ToString() const;
};

// Throws std::invalid_argument when a cell or a clue makes no sense.
Verdict Verify(const PuzzleGrid& grid);

// The first rule that the stored solution breaks, or "".
std::string FindBreach(const Problem& problem);

// Whether the givens alone would leave several solutions.
bool NeedsItsVariant(const PuzzleGrid& grid);

}  // namespace lanternfold::exact
