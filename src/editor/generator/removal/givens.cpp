/*
 * Both removal passes run one loop, HideGivens, and differ in the judge they hand it: the hint
 * engine or the analyser. A step flips flags in `givens` and asks the judge again; if the puzzle
 * no longer solves, the step is undone. AddGivensToBoard uses the same selection the other way
 * round. The candidates are listed once for each pass, and GetPositionsToRemove takes cells out of
 * that list, which is what ends the loops.
 */
#include "editor/generator/removal/givens.h"

#include <algorithm>

#include "editor/generator/shuffle_list.h"
#include "editor/generator/symmetry.h"
#include "hints/solver/pe_puzzle_hints.h"
#include "support/lists.h"

namespace lanternfold::generator {
namespace {

using CellType = PE_PuzzleGrid::CellType;
using Judge = std::function<PE_AnalysisData(const PE_PuzzleGrid&)>;

constexpr int kNoGrade = -1;

// The cells that the change can apply to, and whose type does not forbid it.
std::vector<GridPosition> CellsOpenTo(Change change, const PE_PuzzleGrid& grid) {
  // `hides` is also the state a candidate must be in now: only a showing cell can be hidden, and
  // only a hidden one revealed.
  const bool hides = change == Change::Hide;
  const CellType forbids = hides ? CellType::Given : CellType::Empty;
  std::vector<GridPosition> cells;
  for (GridPosition cell : kAllPositions) {
    if (grid.givens[cell] == hides && grid.cellTypes[cell] != forbids) cells.push_back(cell);
  }
  return cells;
}

void Apply(Change change, const std::vector<GridPosition>& cells, PE_PuzzleGrid& grid) {
  for (GridPosition cell : cells) grid.givens[cell] = change == Change::Reveal;
}

// Leaves the verdict on the last puzzle that the judge solved in the grid, if there was one, or the
// verdict against a pattern that had to suffice.
Task HideGivens(Workbench& bench, PE_PuzzleGrid& grid, Judge judge) {
  std::vector<GridPosition> untried = CellsOpenTo(Change::Hide, grid);
  Apply(Change::Hide, untried, grid);
  if (const PE_AnalysisData data = judge(grid); data.completed || bench.settings.givenMatchesOnly) {
    grid.analysisData = data;
    if (data.completed) bench.ShowPuzzle(grid);
    co_return;
  }
  // Each cell in `untried` was showing at the start, so revealing exactly these restores the grid
  // for the loop.
  Apply(Change::Reveal, untried, grid);

  while (!untried.empty()) {
    co_await Pause::EndOfFrame;
    const auto group = GetPositionsToRemove(grid, untried, Change::Hide, bench.random);
    Apply(Change::Hide, group, grid);
    if (const PE_AnalysisData data = judge(grid); data.completed) {
      grid.analysisData = data;
    } else {
      // The group has already left `untried`, so cells put back here are not tried again.
      Apply(Change::Reveal, group, grid);
    }
    bench.ShowPuzzle(grid);
  }
}

// A grid without a record is not rejected: HideGivens writes none when it had to put each group
// back.
bool WasRejected(const PE_PuzzleGrid& grid) {
  return grid.analysisData && !grid.analysisData->completed;
}

}  // namespace

Task RemoveGivensFromBoardHints(Workbench& bench, PE_PuzzleGrid& grid) {
  co_await Pause::EndOfFrame;
  co_await HideGivens(bench, grid, PE_PuzzleHints::AnalyzePuzzle);
  if (!WasRejected(grid)) GradeWithHints(grid);
}

Task RemoveGivensFromBoard(Workbench& bench, PE_PuzzleGrid& grid) {
  const Judge judge = [&bench](const PE_PuzzleGrid& puzzle) {
    return bench.analyzer.AnalyzePuzzle(puzzle);
  };
  co_await HideGivens(bench, grid, judge);
  // No group could be hidden, so the grid as it stands still needs its verdict.
  if (!grid.analysisData) grid.analysisData = judge(grid);
  if (!WasRejected(grid)) UpdatePatternMatchData(grid);
}

Task AddGivensToBoard(Workbench& bench, PE_PuzzleGrid& grid) {
  std::vector<GridPosition> hidden = CellsOpenTo(Change::Reveal, grid);
  // The emptiness test comes first because GetPositionsToRemove needs at least one cell.
  while (!hidden.empty() && !bench.analyzer.AnalyzePuzzle(grid).completed) {
    co_await Pause::EndOfFrame;
    Apply(Change::Reveal, GetPositionsToRemove(grid, hidden, Change::Reveal, bench.random), grid);
    bench.ShowPuzzle(grid);
  }
}

std::vector<GridPosition> GetPositionsToRemove(const PE_PuzzleGrid& grid,
                                               std::vector<GridPosition>& potentialPositions,
                                               Change change, Random& random) {
  std::vector<GridPosition> group;
  const auto take = [&](GridPosition cell) {
    // An image that is no longer in the list is passed over. Under a half turn the cell (5, 5) is
    // its own image, so the second take finds nothing and the group holds it once.
    if (RemoveFirst(potentialPositions, cell)) group.push_back(cell);
  };

  const CellType asks = change == Change::Hide ? CellType::Empty : CellType::Given;
  const auto asking = std::ranges::find(potentialPositions, asks,
                                        [&](GridPosition cell) { return grid.cellTypes[cell]; });
  if (asking != potentialPositions.end()) {
    take(*asking);
    return group;
  }
  ShuffleList(potentialPositions, random);
  take(potentialPositions.front());
  for (CellMap map : MapsOf(grid.symmetry)) take(map(group.front()));
  return group;
}

void GradeWithHints(PE_PuzzleGrid& grid) {
  PE_AnalysisData& data = grid.analysisData.emplace(PE_PuzzleHints::AnalyzePuzzleDetailed(grid));
  if (!data.completed) {
    data.difficulty = kNoGrade;
    data.quality = kNoGrade;
  }
  UpdatePatternMatchData(grid);
}

void UpdatePatternMatchData(PE_PuzzleGrid& grid) {
  const auto showsAny = [&](CellType type) {
    return std::ranges::any_of(kAllPositions, [&](GridPosition cell) {
      return grid.givens[cell] && grid.cellTypes[cell] == type;
    });
  };
  PE_AnalysisData& data = grid.analysisData.value();
  data.emptyMatch = !showsAny(CellType::Empty);
  // With only Given cells showing, both are true; one Generic cell showing clears `givenMatch`;
  // one Empty cell showing clears both.
  data.givenMatch = data.emptyMatch && !showsAny(CellType::Generic);
}

}  // namespace lanternfold::generator
