#pragma once

#include <optional>

#include "hints/solver/pe_puzzle_hints.h"
#include "hints/solver/placement_search.h"

namespace lanternfold::hints {

// The search for one hint, a pass at a time, for a caller that gives the frame back in between.
class HintEnumerator {
 public:
  explicit HintEnumerator(const PE_PuzzleGrid& grid);
  HintEnumerator(const HintEnumerator&) = delete;
  HintEnumerator& operator=(const HintEnumerator&) = delete;

  // Makes one pass. Once it has returned the hint it must not be called again.
  std::optional<PE_PuzzleHints::Hint> Resume();

 private:
  bool gridIsFull_;
  solving::RuleTables rules_;
  solving::Solution solution_;
  PlacementSearch search_;
};

}  // namespace lanternfold::hints
