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

}  // namespace

std::string FindObstacle(const PE_PuzzleGrid& level) {
  if (const std::string family = DrawnRules(level).UnknownFamily(); !family.empty()) {
    return "The generator does not know the rule of " + family + " lines.";
  }
  return KeepsItsRules(level) ? "" : "The level breaks its own rules.";
}

Task RunPass(Workbench bench, PE_PuzzleGrid level, std::optional<PE_PuzzleGrid>& puzzle) {
  puzzle.reset();
  PE_PuzzleGrid grid = level.Clone();
  grid.symmetry = GetSymmetry(bench.settings, bench.random);
  SetupInitialGrid(grid, bench.random);
  if (grid.GetLineTypes() != level.GetLineTypes()) bench.mostTrials = kMostTrialsForRandomLines;

  co_await FillGrid(bench, grid);
  // The author's own digits may fill the grid and yet not suit the random lines.
  if (!IsBoardFull(grid) || !KeepsItsRules(grid)) co_return;
  bench.Show(grid);

  const bool hasPartialDots = HasPartialDots(grid);
  if (hasPartialDots) PlaceDominoDots(grid, bench.random);
  co_await RemoveGivensFromBoardHints(bench, grid);
  if (hasPartialDots) co_await RemoveDominoDotsFromBoard(bench, grid, DotOrder::BesideGivensFirst);

  if (grid.analysisData->completed || !bench.settings.givenMatchesOnly) puzzle = std::move(grid);
}

}  // namespace lanternfold::generator
