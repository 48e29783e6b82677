#pragma once

#include <optional>
#include <string>

#include "editor/generator/task.h"
#include "editor/generator/workbench.h"
#include "model/pe_puzzle_grid.h"

// From the author's level to a finished puzzle. Nothing here needs a scene: Task::RunToEnd makes
// a pass at once.
namespace lanternfold::generator {

// Why no pass could ever make a puzzle of the level, as a sentence; empty when one might.
std::string FindObstacle(const PE_PuzzleGrid& level);

// One pass: picks a symmetry, draws the lines that the style lacks, finds a solution, marks the
// dots, and takes away the givens and dots that a solver can do without. `puzzle` receives the
// graded result, or nothing when the pass fails, as many do.
Task RunPass(Workbench bench, PE_PuzzleGrid level, std::optional<PE_PuzzleGrid>& puzzle);

}  // namespace lanternfold::generator
