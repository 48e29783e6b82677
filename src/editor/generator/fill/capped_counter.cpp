/*
 * Counts by depth-first search: each call works on its own copy of the grid, while `count` is
 * shared by the whole recursion and carries both the totals and the signal to stop.
 */
#include "editor/generator/fill/capped_counter.h"

#include "editor/generator/fill/drawn_rules.h"
#include "editor/generator/fill/pruning.h"

namespace lanternfold::generator {

Task GetNumSolutions(Workbench& bench, PE_PuzzleGrid grid, NumSolutionsData& count) {
  if (count.positions >= bench.settings.numSolutionsCap) {
    count.gaveUp = true;
    co_return;
  }
  ++count.positions;
  if (bench.TakeSliceEnd()) co_await Pause::FixedTick;

  const solving::RuleTables rules(grid);
  const solving::Board notes = GetDefaultNotes(rules, grid);
  if (!KeepsItsRules(grid) || !IsNotesValid(notes)) co_return;
  if (notes.IsSolved()) {
    ++count.solutions;
    co_return;
  }
  const CellIndex cell = notes.OpenCells().First();
  grid.givens[cell] = true;
  for (int digit : notes.Notes(cell)) {
    grid.cells[cell] = digit;
    co_await GetNumSolutions(bench, grid, count);
    // Two solutions already show that the filling is not unique. Each caller makes the same test,
    // so the whole recursion unwinds.
    if (count.solutions > 1 || count.gaveUp) co_return;
  }
}

}  // namespace lanternfold::generator
