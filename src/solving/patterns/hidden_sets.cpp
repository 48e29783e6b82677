/*
 * Looks in one unit for digits that together fit only as many cells as there are digits. The
 * search adds digits one at a time, carries the union of their places along and gives up a branch
 * once that union is too large.
 */
#include "solving/patterns/hidden_sets.h"

namespace lanternfold::solving {
namespace {

struct HiddenSetSearch {
  const Board& board;
  Unit unit;
  int size;

  DigitSet Extend(DigitSet chosen, int chosenCount, CellSet cover, DigitSet untried) const {
    if (chosenCount == size) {
      // A set whose cells hold no other candidate is passed over, and the search goes on.
      const bool removesSomething = cover.Count() == size && (board.NotesIn(cover) - chosen);
      return removesSomething ? chosen : DigitSet();
    }
    for (int digit : DigitSet(untried)) {
      untried -= DigitSet::Of(digit);
      const CellSet wider = cover | board.Places(digit, unit);
      if (wider.Count() > size) continue;
      const DigitSet found = Extend(chosen.With(digit), chosenCount + 1, wider, untried);
      if (found) return found;
    }
    return {};
  }
};

}  // namespace

DigitSet FindHiddenNumbers(const Board& board, Unit unit, int size) {
  const DigitSet candidates = board.NotesIn(GetUnitPositions(unit));
  // When no more than `size` candidates are left, a full choice would use them all and leave
  // nothing to remove.
  if (candidates.Count() <= size) return {};
  return HiddenSetSearch{board, unit, size}.Extend({}, 0, {}, candidates);
}

CellList HiddenSetCells(const Board& board, Unit unit, DigitSet digits) {
  CellList cells;
  for (int digit : digits) {
    for (CellIndex cell : board.Places(digit, unit)) cells.AddOnce(cell);
  }
  return cells;
}

}  // namespace lanternfold::solving
