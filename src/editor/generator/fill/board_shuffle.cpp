/*
 * Repairs a grid by random swaps until IsCompleteGrid accepts it: each round picks a random cell
 * whose digit is refused, and swaps its row or column with one beside it in the same band.
 */
#include "editor/generator/fill/board_shuffle.h"

#include <algorithm>

#include "editor/generator/shuffle_list.h"
#include "support/debug_log.h"

namespace lanternfold::generator {
namespace {

using solving::UnitKind;

// The outer units of a band have one choice, its middle: for 7 that is 6 / 3 * 3 + 2 = 8. A middle
// unit, such as 5, goes to 4 or 6.
int NeighborInBand(int unit, Random& random) {
  const int middle = (unit - 1) / kBoxSize * kBoxSize + 2;
  if (unit != middle) return middle;
  return random.Range(0, 2) == 0 ? unit + 1 : unit - 1;
}

}  // namespace

Task ShuffleBoard(Workbench& bench, PE_PuzzleGrid& grid) {
  std::vector<GridPosition> allPositions = CellSet::All().ToPositions();
  while (!grid.IsCompleteGrid()) {
    if (bench.TakeSliceEnd()) {
      bench.Show(grid);
      co_await Pause::FixedTick;
    }
    ShuffleList(allPositions, bench.random);
    const auto offender = std::ranges::find_if_not(
        allPositions, [&](GridPosition cell) { return grid.IsNumAtPositionValid(cell); });
    // With no offender there is no unit to swap, so this test must come before the iterator is
    // read.
    if (offender == allPositions.end()) {
      DebugLog("uhoh");
      co_return;
    }
    const UnitKind kind = bench.random.Range(0, 2) == 0 ? UnitKind::Row : UnitKind::Column;
    const int unit = solving::UnitOf(offender->Index(), kind).number;
    SwapUnitInGrid(grid, unit, NeighborInBand(unit, bench.random), kind);
  }
}

void SwapUnitInGrid(PE_PuzzleGrid& grid, int unit1, int unit2, UnitKind kind) {
  const auto cellOf = [kind](int unit, int place) {
    return kind == UnitKind::Row ? GridPosition(unit, place) : GridPosition(place, unit);
  };
  for (int place = 1; place <= kGridSize; ++place) {
    std::swap(grid.cells[cellOf(unit1, place)], grid.cells[cellOf(unit2, place)]);
  }
}

}  // namespace lanternfold::generator
