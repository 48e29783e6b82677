/*
 * Searches depth first for base lines whose places for a digit span equally many cross lines, and
 * lists the cells that lose the digit. The search first condenses the board into a table of cross
 * lines per base line and then works on that alone. The catch is worked out from the board again
 * for whatever bases it is given.
 */
#include "solving/patterns/fish.h"

namespace lanternfold::solving {
namespace {

// Line numbers run from 1 to 9 like digits, and share their set type.
using LineSet = DigitSet;

// One digit's candidates as a matrix of base lines against cross lines.
class FishSearch {
 public:
  FishSearch(const Board& board, int digit, UnitKind baseKind, int size, int fewestPlaces)
      : size_(size) {
    for (CellIndex cell : board.Places(digit)) {
      const int base = UnitOf(cell, baseKind).number;
      crossLines_[base].Add(UnitOf(cell, CrossKind(baseKind)).number);
      openLines_.Add(base);
      // A line with too few places never serves as a base but stays in `openLines_`, so a fish can
      // still remove something from it.
      if (crossLines_[base].Count() >= fewestPlaces) eligible_.Add(base);
    }
  }

  LineSet Find() const { return Extend({}, {}, eligible_); }

 private:
  LineSet Extend(LineSet base, LineSet cross, LineSet untried) const {
    if (base.Count() == size_) {
      return cross.Count() == size_ && ReachesBeyond(base, cross) ? base : LineSet();
    }
    // The loop runs over a copy because `untried` shrinks inside it; so each set of lines is built
    // once, in one order.
    for (int line : LineSet(untried)) {
      untried.Remove(line);
      const LineSet wider = cross | crossLines_[line];
      // Adding lines never shrinks the union. For size 2, lines with places {2, 5} and {2, 7}
      // already span three cross lines, so no extension can help.
      if (wider.Count() > size_) continue;
      if (const LineSet found = Extend(base.With(line), wider, untried)) return found;
    }
    return {};
  }

  bool ReachesBeyond(LineSet base, LineSet cross) const {
    for (int line : openLines_ - base) {
      if (crossLines_[line].Intersects(cross)) return true;
    }
    return false;
  }

  int size_;
  LineSet openLines_;
  LineSet eligible_;
  std::array<LineSet, kGridSize + 1> crossLines_{};
};

}  // namespace

NumberList FindFishBases(const Board& board, int digit, UnitKind baseKind, int size,
                         int fewestPlaces) {
  return NumberList::From(FishSearch(board, digit, baseKind, size, fewestPlaces).Find());
}

FishCatch CatchOf(const Board& board, int digit, UnitKind baseKind, const NumberList& bases) {
  const UnitKind crossKind = CrossKind(baseKind);
  FishCatch caught;
  CellSet baseCells;
  for (int line : bases) {
    baseCells |= GetUnitPositions({baseKind, line});
    for (int cross : UnitNumbersOf(board.Places(digit, {baseKind, line}), crossKind)) {
      caught.crossLines.AddOnce(cross);
    }
  }
  // On failure the cross lines are still returned; only the targets stay empty.
  if (caught.crossLines.Count() != bases.Count() || board.CellsWith(digit).Intersects(baseCells)) {
    return caught;
  }
  for (int line : caught.crossLines) {
    caught.targets.AddAll(board.Places(digit, {crossKind, line}) - baseCells);
  }
  return caught;
}

}  // namespace lanternfold::solving
