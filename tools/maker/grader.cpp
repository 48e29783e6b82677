/*
 * Grades a puzzle by running up to two solvers on it and keeping the harder verdict. The
 * constructor builds the exact problem, and a second grid for the hint engine only when that
 * engine covers the puzzle. SetGivens keeps the two in step, and Solve reads both.
 */
#include "maker/grader.h"

#include <algorithm>

#include "exact/rules.h"
#include "hints/solver/pe_puzzle_hints.h"
#include "support/lists.h"

namespace lanternfold::maker {
namespace {

constexpr std::string_view kRulesWithSmartHints[] = {
    "knight", "king",   "queen", "non_consecutive", "thermo", "arrow",
    "killer", "kropki", "xv",    "palindrome",      "renban", "even_odd"};

bool HintEngineKnows(const PuzzleGrid& grid) {
  for (std::string_view style : {"fog", "irregular", "slow_thermo"}) {
    if (grid.HasStyleConstraint(style)) return false;
  }
  const auto isKnown = [](std::string_view rule) {
    return ListContains(kRulesWithSmartHints, rule);
  };
  const std::vector<std::string_view> rules = exact::RulesOf(grid);
  // An empty list of rules passes, as all_of holds for it; one unlisted rule or another board size
  // leaves the engine out.
  return grid.GetGridSize() == kGridSize && std::all_of(rules.begin(), rules.end(), isKnown);
}

}  // namespace

Grader::Grader(const PuzzleGrid& grid) : problem_(exact::ProblemOf(grid)) {
  if (HintEngineKnows(grid)) hintGrid_ = PE_PuzzleGrid::ConvertPuzzleGrid(grid);
}

void Grader::SetGivens(const exact::CellSet& givens) {
  problem_.givens = givens;
  for (int cell = 0; hintGrid_ && cell < kCellCount; ++cell) hintGrid_->givens[cell] = givens[cell];
}

std::optional<Grade> Grader::Solve(int hardest) const {
  const exact::Deduction deduction = exact::Deduce(problem_, hardest);
  int difficulty = exact::DifficultyOf(deduction);
  if (!deduction.isComplete || difficulty > hardest) return std::nullopt;
  if (hintGrid_) {
    const PE_AnalysisData analysis = PE_PuzzleHints::AnalyzePuzzleDetailed(*hintGrid_);
    if (!analysis.completed || analysis.difficulty > hardest) return std::nullopt;
    // Only the difficulty is merged: grades 3 and 5 give 5, while the seconds come from the exact
    // deduction alone.
    difficulty = std::max(difficulty, analysis.difficulty);
  }
  return Grade{difficulty, exact::SecondsFor(deduction)};
}

}  // namespace lanternfold::maker
