/*
 * Runs the solving loop and records which catalogue row took each step. Progress rests on the
 * techniques: one that returned true without changing the board could be chosen again without end.
 */
#include "analyser/solve.h"

#include <exception>

#include "analyser/pruning.h"
#include "support/debug_log.h"

namespace lanternfold::analyser {
namespace {

const TechniqueData* TakeStep(SolveState& state, const Catalogue& catalogue) {
  for (const TechniqueData& row : catalogue) {
    if (row.technique(state)) return &row;
  }
  return nullptr;
}

}  // namespace

SolveResult Solve(SolveState& state, const Catalogue& catalogue) {
  StepOrder steps;
  try {
    while (!state.board.IsSolved()) {
      RemoveImpossibleNotes(state.board, state.gates);
      // Checked after the pruning, so that no technique starts from a board that has already lost
      // a solution digit.
      state.RequireSolutionKept();
      const TechniqueData* row = TakeStep(state, catalogue);
      if (row == nullptr) return {SolveOutcome::Stuck, std::move(steps)};
      steps.push_back(row);
    }
  } catch (const std::exception& failure) {
    DebugLog(failure.what());
    return {SolveOutcome::Contradiction, std::move(steps)};
  }
  return {SolveOutcome::Solved, std::move(steps)};
}

}  // namespace lanternfold::analyser
