/*
 * Runs one attempt at turning a level into a puzzle, working on a clone so that the level stays as
 * it was for comparison. The stages depend on their order: the symmetry steers the drawn lines,
 * the lines bind the fill, and only a full grid that keeps its rules goes on to lose givens and
 * then dots. Both early exits leave a failure and no puzzle in the result.
 */
#include "editor/generator/generation.h"

#include "editor/generator/fill/drawn_rules.h"
#include "editor/generator/fill/grid_fill.h"
#include "editor/generator/random_lines.h"
#include "editor/generator/removal/dots.h"
#include "editor/generator/removal/givens.h"
#include "editor/generator/symmetry.h"

namespace lanternfold::generator {
namespace {

// Random lines often have no solution, and drawing others is far cheaper than proving so.
constexpr int kMostTrialsForRandomLines = 20'000;

// Running out of time is told first, even with random lines, since a search cut short says nothing
// about them.
PassFailure FailureOf(FillEnd fillEnd, bool hasRandomLines) {
  if (fillEnd == FillEnd::OutOfTime) return PassFailure::OutOfTime;
  if (hasRandomLines) return PassFailure::NoRandomLinesFit;
  return fillEnd == FillEnd::NoSolution ? PassFailure::NoSolution : PassFailure::NoSolutionFound;
}

}  // namespace

Task RunPass(Workbench bench, PE_PuzzleGrid level, PassResult& result) {
  result = {};
  PE_PuzzleGrid grid = level.Clone();
  grid.symmetry = GetSymmetry(bench.settings, bench.random);
  SetupInitialGrid(grid, bench.random);
  const bool hasRandomLines = grid.GetLineTypes() != level.GetLineTypes();
  // The bench is this pass's own copy, so the new cap ends with the pass.
  if (hasRandomLines) bench.mostTrials = kMostTrialsForRandomLines;

  co_await FillGrid(bench, grid);
  if (!IsBoardFull(grid)) {
    result.failure = FailureOf(bench.fillEnd, hasRandomLines);
    co_return;
  }
  // The author's own digits may fill the grid and yet not suit the random lines.
  if (!KeepsItsRules(grid)) {
    result.failure = PassFailure::NoRandomLinesFit;
    co_return;
  }
  bench.Show(grid);

  const bool hasPartialDots = HasPartialDots(grid);
  // Dots go on before givens are taken away, so the givens are thinned with the dots already there
  // as clues.
  if (hasPartialDots) PlaceDominoDots(grid, bench.random);
  co_await RemoveGivensFromBoardHints(bench, grid);
  if (hasPartialDots) co_await RemoveDominoDotsFromBoard(bench, grid, DotOrder::BesideGivensFirst);

  if (grid.analysisData->completed || !bench.settings.givenMatchesOnly) {
    result.puzzle = std::move(grid);
  } else {
    result.failure = PassFailure::PatternUnsolved;
  }
}

}  // namespace lanternfold::generator
