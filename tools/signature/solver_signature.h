#pragma once

#include <cstdint>
#include <string>

namespace lanternfold {

// One number made from everything the solvers say about a folder of puzzles: for each puzzle, in
// the order of their paths, every hint sentence from the empty board to the solution, the hint
// engine's grade and the analyser's. Order is behaviour in the solvers, so a change that moves any
// hint or grade moves this number, and one that keeps them keeps it.
struct SolverSignature {
  std::uint64_t value = 0;
  int puzzles = 0;
  int unreadable = 0;  // Puzzles that could not be read, which count by their path alone.
};

SolverSignature ComputeSolverSignature(const std::string& folder);

}  // namespace lanternfold
