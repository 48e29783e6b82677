#pragma once

#include "analyser/solve_state.h"
#include "analyser/technique_data.h"
#include "solving/solve_outcome.h"

namespace lanternfold::analyser {

struct SolveResult {
  SolveOutcome outcome = SolveOutcome::Stuck;
  StepOrder steps;
};

// Prunes, takes a step with the first row that has one, and starts again from the top, until the
// board is full or no row has a step. Any failure is logged and ends the run as a contradiction.
SolveResult Solve(SolveState& state, const Catalogue& catalogue);

}  // namespace lanternfold::analyser
