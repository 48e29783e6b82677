#pragma once

#include <optional>

#include "model/solver_grid/pe_puzzle_grid.h"

// Whether a finished puzzle's givens allow more than its own solution.
namespace lanternfold::generator {

enum class Uniqueness {
  One,      // Proven: the solution is the only one.
  Several,  // Proven: another grid keeps every rule and every given.
  Unknown,  // Neither was proven within a few hundredths of a second.
};

// `puzzle` holds its whole solution, and its givens flagged as such.
Uniqueness JudgeUniqueness(const PE_PuzzleGrid& puzzle);

}  // namespace lanternfold::generator
