#pragma once

#include "editor/generator/task.h"
#include "editor/generator/workbench.h"
#include "solving/geometry/units.h"

namespace lanternfold::generator {

// Another way to a non-consecutive grid: swaps neighbouring rows or columns within their band,
// which keeps a classic solution one, until no neighbours are consecutive. Few grids have such an
// arrangement, and with any other this goes on until it is stopped.
Task ShuffleBoard(Workbench& bench, PE_PuzzleGrid& grid);

// Exchanges the digits of two rows or two columns.
void SwapUnitInGrid(PE_PuzzleGrid& grid, int unit1, int unit2, solving::UnitKind kind);

}  // namespace lanternfold::generator
