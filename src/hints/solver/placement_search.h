#pragma once

#include <optional>

#include "hints/solver/pe_puzzle_hints.h"
#include "hints/solver/step.h"
#include "solving/solution.h"

namespace lanternfold::hints {

// Takes steps until one more digit is placed, checking each against the solution. A pass prunes
// the notes and takes the step of the first technique that has one.
class PlacementSearch {
 public:
  // `defaults` holds the known digits and their default notes. `solution` must outlive the search.
  PlacementSearch(const solving::Board& defaults, const solving::Solution& solution);

  // One pass; nothing while the search goes on.
  std::optional<SolveOutcome> Pass();
  SolveOutcome Run();

  // The pruned board on which the search began, from which its steps can be replayed.
  const solving::Board& Start() const { return start_; }
  const Steps& UsedTechniques() const { return steps_; }
  // After a search that ended as solved.
  CellIndex PlacedCell() const { return (start_.OpenCells() - board_.OpenCells()).First(); }

 private:
  const solving::Solution& solution_;
  solving::Board start_;
  solving::Board board_;
  Steps steps_;
};

// The step of one pass over a pruned board, or else why there is none.
struct PassResult {
  std::optional<Step> step;
  SolveOutcome failure = SolveOutcome::Stuck;
};
PassResult TakeCheckedStep(solving::Board& board, const solving::Solution& solution);

}  // namespace lanternfold::hints
