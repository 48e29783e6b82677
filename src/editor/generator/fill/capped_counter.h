#pragma once

#include "editor/generator/task.h"
#include "editor/generator/workbench.h"

namespace lanternfold::generator {

struct NumSolutionsData {
  int solutions = 0;    // Up to two.
  int positions = 0;    // Those visited.
  bool gaveUp = false;  // `numSolutionsCap` was reached, so there may be more solutions.
};

// Counts the ways to fill the empty cells, giving the frame back once in each display slice.
Task GetNumSolutions(Workbench& bench, PE_PuzzleGrid grid, NumSolutionsData& count);

}  // namespace lanternfold::generator
