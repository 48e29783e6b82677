#include "maker/grader.h"

#include "exact/rules.h"

namespace lanternfold::maker {

Grader::Grader(const PuzzleGrid& grid) : problem_(exact::ProblemOf(grid)) {}

std::optional<int> Grader::Difficulty(int hardest) const {
  const exact::Deduction deduction = exact::Deduce(problem_, hardest);
  const int difficulty = exact::DifficultyOf(deduction);
  if (!deduction.isComplete || difficulty > hardest) return std::nullopt;
  return difficulty;
}

}  // namespace lanternfold::maker
