#pragma once

#include <optional>

#include "exact/logic/deduction.h"
#include "model/puzzle/puzzle_grid.h"
#include "model/solver_grid/pe_puzzle_grid.h"

namespace lanternfold::maker {

struct Grade {
  int difficulty = 0;
  int seconds = 0;  // That a practised player needs.
};

// Grades one set of clues with any choice of givens.
//
// A puzzle's difficulty is the higher of two grades: that of the tools' own deductions and, where
// the hint engine knows all the rules, the engine's. The engine's alone would not do, because it
// looks only at the hardest technique and takes the arithmetic of cages and arrows for granted.
class Grader {
 public:
  explicit Grader(const PuzzleGrid& grid);

  const exact::Problem& Problem() const { return problem_; }
  bool HasSmartHints() const { return hintGrid_.has_value(); }
  void SetGivens(const exact::CellSet& givens);

  // Nothing when either solver cannot finish, or the puzzle is harder than `hardest`.
  std::optional<Grade> Solve(int hardest = exact::kHardest) const;

 private:
  exact::Problem problem_;
  std::optional<PE_PuzzleGrid> hintGrid_;
};

}  // namespace lanternfold::maker
