/*
 * Produces one hint over repeated calls: each call lets the search make one pass, and the call
 * that places a digit trims the recorded steps and words them.
 */
#include "hints/solver/hint_enumerator.h"

#include "hints/solver/replay.h"
#include "support/debug_log.h"

namespace lanternfold::hints {

using namespace solving;

namespace {

void LogSteps(const Steps& steps, std::string_view fence) {
  if (!IsDebugLogOn()) return;
  DebugLog(fence);
  for (const Step& step : steps) DebugLog(ToString(step));
  DebugLog(fence);
}

}  // namespace

// The search keeps a reference to `solution_` and its board is built on `rules_`, so both members
// must be declared before `search_`.
HintEnumerator::HintEnumerator(const PE_PuzzleGrid& grid)
    : gridIsFull_(grid.GetNumGivens() == kCellCount),
      rules_(grid),
      solution_(grid),
      search_(Board(rules_, grid), solution_) {}

std::optional<PE_PuzzleHints::Hint> HintEnumerator::Resume() {
  using Hint = PE_PuzzleHints::Hint;
  if (gridIsFull_) return Hint{};
  const auto outcome = search_.Pass();
  if (!outcome) return std::nullopt;
  if (outcome != SolveOutcome::Solved) {
    return Hint{*outcome, {std::string(PE_PuzzleHints::kApology)}};
  }

  Steps steps = search_.UsedTechniques();
  LogSteps(steps, "**************");
  // The steps are trimmed before they are worded, and both calls work from the board on which the
  // search began.
  Minimise(search_.Start(), steps, ScanFrom::Last);
  LogSteps(steps, "**************2");
  return Hint{SolveOutcome::Solved, GetHintsFromTechniques(search_.Start(), steps),
              GridPosition::FromIndex(search_.PlacedCell())};
}

}  // namespace lanternfold::hints
