#pragma once

#include <optional>

#include "editor/generator/task.h"
#include "editor/generator/workbench.h"
#include "model/solver_grid/pe_puzzle_grid.h"

// From the author's level to a finished puzzle. Nothing here needs a scene: Task::RunToEnd makes
// a pass at once.
namespace lanternfold::generator {

// Why a pass made no puzzle.
enum class PassFailure {
  None,
  NoSolution,        // The level as the author left it has none, so no pass can make a puzzle.
  OutOfTime,         // The search for a solution took all of the pass's time.
  NoRandomLinesFit,  // No solution was found for the lines that this pass drew.
  NoSolutionFound,   // Nor from the nines that this pass placed on a queen level.
  PatternUnsolved,   // The cells marked Given do not solve the puzzle on their own.
};

struct PassResult {
  // Graded, as it is to be saved.
  std::optional<PE_PuzzleGrid> puzzle;
  PassFailure failure = PassFailure::None;
};

// One pass: picks a symmetry, draws the lines that the style lacks, finds a solution, marks the
// dots, and takes away the givens and dots that a solver can do without. Many passes fail.
Task RunPass(Workbench bench, PE_PuzzleGrid level, PassResult& result);

}  // namespace lanternfold::generator
