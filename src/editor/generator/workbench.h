#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "analyser/pe_puzzle_analysis.h"
#include "editor/generator/settings.h"
#include "editor/workspace/workspace.h"
#include "model/solver_grid/pe_puzzle_grid.h"
#include "support/random.h"
#include "support/stopwatch.h"

namespace lanternfold::generator {

// How the last search for a solution ended.
enum class FillEnd {
  Filled,
  NoSolution,  // None exists from where the search started.
  OutOfTime,
  OutOfTrials,
};

// What the stages of one pass work with. The stages are tasks that take it, and their grid, by
// reference: whoever awaits one keeps both alive.
struct Workbench {
  Settings settings;
  // The pass's own, so that a search cut short by the clock cannot change the passes after it.
  Random random;
  std::function<void(const PE_PuzzleGrid&)> showGrid;
  std::optional<Workspace> workspace;  // For its stored grids.
  PE_PuzzleAnalysis analyzer;
  // The fill gives up after this many trials, if the pass's time is not up before.
  std::optional<int> mostTrials;
  FillEnd fillEnd = FillEnd::Filled;
  Stopwatch passWatch = Stopwatch::StartNew();
  Stopwatch sliceWatch = Stopwatch::StartNew();

  void Show(const PE_PuzzleGrid& grid) const {
    if (showGrid) showGrid(grid);
  }
  // Shows the grid as a player would first see it: a cage sum comes from the whole solution, so
  // each is handed over as the number to draw.
  void ShowPuzzle(const PE_PuzzleGrid& grid) const {
    if (!showGrid) return;
    PE_PuzzleGrid presented = grid.GetGridEmptiesRemoved();
    presented.cages.clear();
    for (Cage cage : grid.cages) {
      const bool full = std::ranges::none_of(
          cage.GetPositions(), [&](GridPosition position) { return grid.cells[position] == 0; });
      if (full && !cage.hideSum && !cage.overrideNumber) {
        cage.overrideNumber = true;
        cage.num = grid.GetCageSum(cage);
      }
      presented.cages.push_back(cage);
    }
    showGrid(presented);
  }

  // True once in each display slice: time for a search to give the frame back.
  bool TakeSliceEnd() {
    if (sliceWatch.ElapsedSeconds() * settings.iterationsPerSecond <= 1) return false;
    sliceWatch.Restart();
    return true;
  }
};

}  // namespace lanternfold::generator
