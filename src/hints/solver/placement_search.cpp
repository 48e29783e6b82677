/*
 * Searches for the next digit by alternating pruning with one checked step, and records each step
 * until the set of open cells changes. `start_` stays as it was first pruned, while `board_` takes
 * the changes.
 */
#include "hints/solver/placement_search.h"

#include "hints/solver/pruning.h"
#include "hints/solver/technique_list.h"
#include "support/debug_log.h"

namespace lanternfold::hints {

using namespace solving;

namespace {

Board Pruned(Board board) {
  RemoveImpossibleNotes(board);
  return board;
}

}  // namespace

PlacementSearch::PlacementSearch(const Board& defaults, const Solution& solution)
    : solution_(solution), start_(Pruned(defaults)), board_(start_) {}

std::optional<SolveOutcome> PlacementSearch::Pass() {
  PruneAgain(board_, start_.OpenCells());
  const PassResult result = TakeCheckedStep(board_, solution_);
  if (!result.step) {
    DebugLog("no valid technique found");
    return result.failure;
  }
  steps_.push_back(*result.step);
  // With the same cells still open, the step only removed notes, and another pass is needed.
  if (board_.OpenCells() == start_.OpenCells()) return std::nullopt;
  return SolveOutcome::Solved;
}

SolveOutcome PlacementSearch::Run() {
  while (true) {
    if (const auto outcome = Pass()) return *outcome;
  }
}

PassResult TakeCheckedStep(Board& board, const Solution& solution) {
  constexpr PassResult kContradiction{.failure = SolveOutcome::Contradiction};
  if (!solution.IsClassicGrid() || !solution.AgreesWith(board)) return kContradiction;
  // When no technique has a step, `failure` keeps its default, Stuck. The second check drops a
  // step that went against the solution, though the board has already changed.
  PassResult result{TakeFirstStep(board)};
  if (!solution.AgreesWith(board)) return kContradiction;
  return result;
}

}  // namespace lanternfold::hints
