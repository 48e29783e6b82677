#pragma once

#include <optional>

#include "exact/logic/deduction.h"
#include "model/puzzle_grid.h"

namespace lanternfold::maker {

// Grades one set of clues with any choice of givens.
class Grader {
 public:
  explicit Grader(const PuzzleGrid& grid);

  const exact::Problem& Problem() const { return problem_; }
  void SetGivens(const exact::CellSet& givens) { problem_.givens = givens; }

  // Nothing when the puzzle cannot be solved without guessing, or is harder than `hardest`.
  std::optional<int> Difficulty(int hardest = exact::kHardest) const;

 private:
  exact::Problem problem_;
};

}  // namespace lanternfold::maker
