/*
 * Fills a copy of the grid and hands it back only when every cell has a digit. FillGrid first
 * scatters 9s where the style has queens, then tries a stored solution if the settings allow it
 * and the copy is still empty, and otherwise runs a FillSearch. `bench.fillEnd` tells the caller
 * how the attempt ended, and `bench` also supplies the random source, the limits and the display.
 */
#include "editor/generator/fill/grid_fill.h"

#include <algorithm>

#include "editor/generator/fill/drawn_rules.h"
#include "editor/generator/fill/fill_search.h"
#include "editor/generator/fill/pruning.h"
#include "editor/generator/shuffle_list.h"
#include "support/debug_log.h"

namespace lanternfold::generator {
namespace {

using namespace solving;

constexpr int kMostQueenAttempts = 5000;
constexpr int kQueen = kMaxDigit;
constexpr int kAlarmLength = 85;

int CountEmptyCells(const PE_PuzzleGrid& grid) {
  return static_cast<int>(std::ranges::count(grid.cells, 0));
}

PE_PuzzleGrid WithDigits(PE_PuzzleGrid grid, const CellArray<int>& digits) {
  grid.cells = digits;
  return grid;
}

// Places queens at random for as long as there is room, and answers where all of them stand.
CellSet ScatterQueens(Board board, Random& random) {
  // `board` is a copy, so each attempt starts again from the caller's notes.
  while (board.Places(kQueen)) {
    std::vector<GridPosition> places = board.Places(kQueen).ToPositions();
    ShuffleList(places, random);
    board.Place(places.front().Index(), kQueen);
  }
  return board.CellsWith(kQueen);
}

}  // namespace

bool IsBoardFull(const PE_PuzzleGrid& grid) { return CountEmptyCells(grid) == 0; }

Task FillGrid(Workbench& bench, PE_PuzzleGrid& grid) {
  PE_PuzzleGrid fill = grid.Clone();
  bool placedNines = false;
  if (StyleRules(fill).queen) {
    PlaceNinesQueenChessBoard(fill, bench.random);
    // Stays false when no arrangement was found or the 9s were already complete, and then
    // NoSolution is left to stand.
    placedNines = fill.cells != grid.cells;
    bench.Show(fill);
  }
  // Once 9s are placed the count falls short of kCellCount, so such a fill goes on to the search.
  const bool takesStoredGrid = bench.settings.premadeGrids && CountEmptyCells(fill) == kCellCount;
  if (takesStoredGrid && PopulateFromValidBoards(bench, fill)) {
    bench.fillEnd = FillEnd::Filled;
  } else {
    co_await PopulateBoard(bench, fill);
  }
  // Nines placed at random prove nothing about the grid that they were placed on.
  if (placedNines && bench.fillEnd == FillEnd::NoSolution) bench.fillEnd = FillEnd::OutOfTrials;
  if (IsBoardFull(fill)) grid.CopyFrom(fill);
}

Task PopulateBoard(Workbench& bench, PE_PuzzleGrid& grid) {
  FillSearch search(grid, bench.random);
  for (int trials = 0; search.GetState() == FillSearch::State::Searching; ++trials) {
    if (bench.TakeSliceEnd()) {
      bench.Show(WithDigits(grid, search.Digits()));
      co_await Pause::FixedTick;
    }
    // Both limits are tested before each step, so a limit of zero takes no step.
    if (bench.passWatch.ElapsedSeconds() >= bench.settings.numSecondsPopulate) {
      bench.fillEnd = FillEnd::OutOfTime;
      co_return;
    }
    if (trials == bench.mostTrials) {
      bench.fillEnd = FillEnd::OutOfTrials;
      co_return;
    }
    search.Step();
  }
  if (search.GetState() == FillSearch::State::Filled) {
    grid.cells = search.Digits();
    bench.fillEnd = FillEnd::Filled;
  } else {
    bench.fillEnd = FillEnd::NoSolution;
  }
}

bool PopulateFromValidBoards(Workbench& bench, PE_PuzzleGrid& grid) {
  if (!bench.workspace) return false;
  const auto stored = bench.workspace->GetRandomValidGrid(grid.style, bench.random);
  if (!stored) return false;
  // A grid stored for the style may still break this grid's own lines or dots, so its digits are
  // tried on them first.
  if (!IsBoardFull(*stored) || !KeepsItsRules(WithDigits(grid, stored->cells))) {
    DebugLog("NOT VALID GRID", std::string(kAlarmLength, '!'));
    return false;
  }
  grid.cells = stored->cells;
  return true;
}

void PlaceNinesQueenChessBoard(PE_PuzzleGrid& grid, Random& random) {
  const RuleTables rules(grid);
  const Board notes = GetDefaultNotes(rules, grid);
  for (int attempt = 0; attempt < kMostQueenAttempts && IsNotesValid(notes); ++attempt) {
    const CellSet queens = ScatterQueens(notes, random);
    // Random queens can block each other: when eight leave no room for a ninth, the attempt is
    // dropped.
    if (queens.Count() != kGridSize) continue;
    for (CellIndex cell : queens) grid.cells[cell] = kQueen;
    return;
  }
  DebugLog("too long");
}

}  // namespace lanternfold::generator
