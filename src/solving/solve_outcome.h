#pragma once

namespace lanternfold {

// How a solver call ended.
enum class SolveOutcome {
  Solved,  // The call reached its goal: the next digit for a hint, the full grid for an analysis.
  Stuck,   // No technique applies.
  // The puzzle's solution breaks a rule that the solver relies on. Never for a valid puzzle.
  Contradiction,
};

}  // namespace lanternfold
