/*
 * Applies the rule that neighbouring cells may not hold consecutive digits. One search starts from
 * a digit with few places in a unit and clears its consecutive digits from the cells affected
 * wherever it lands; the other starts from a cell whose candidates all rule out one digit next to
 * it. Both stop after the first removal and explain it.
 */
#include "analyser/techniques/techniques.h"
#include "solving/patterns/confinement.h"

namespace lanternfold::analyser {

using namespace solving;

namespace {

bool RestrictAroundPlaces(SolveState& state, Unit unit, int digit) {
  const CellSet places = state.board.Places(digit, unit);
  const DigitSet consecutive = DigitSet::Of(digit).Adjacent();
  const CellSet losers = ConsecutiveRivalsOf(state.board, digit, places);
  if (!state.board.Remove(losers, consecutive)) return false;
  // A loser is or touches every place, so the first place and its neighbours are sure to include
  // them all. This list only sets the order in which the sentence names them.
  CellList around{places.First()};
  around.AddAll(NeighborsOf(places.First()));
  state.Say("Non Consecutive Note ", SetWord(places.Count()), " Restriction (",
            UnitTitle(unit.kind), "): ", digit, " can only go in ", places, " in ", unit,
            " which restricts ", consecutive, " from ", Among(around, losers), ".");
  return true;
}

// The 5 between candidates 4/6 or 4/5/6; 0 for any other shape.
int MiddleDigit(DigitSet candidates) {
  return candidates.Highest() - candidates.Lowest() == 2 ? candidates.Lowest() + 1 : 0;
}

}  // namespace

bool NoteNonConsecutive(SolveState& state, UnitKind kind, int maxSetSize) {
  if (!state.board.Style().nonConsecutive) return false;
  // No more places than this can be, or touch, one cell.
  constexpr int kMostPlaces = 5;
  for (Unit unit : UnitsOf(kind)) {
    const NumberList digits = state.board.DigitsAsMet(unit);
    // Within a unit, digits with two places are all tried before those with three, so the tightest
    // confinement is reported first.
    for (int size = 2; size <= std::min(maxSetSize, kMostPlaces); ++size) {
      for (int digit : digits) {
        if (state.board.Places(digit, unit).Count() != size) continue;
        if (RestrictAroundPlaces(state, unit, digit)) return true;
      }
    }
  }
  return false;
}

bool NonConsecutiveSharedRestriction(SolveState& state) {
  Board& board = state.board;
  if (!board.Style().nonConsecutive) return false;
  for (CellIndex cell : board.OpenCells()) {
    // With 4/6 or 4/5/6 in the cell, a neighbour cannot be 5: it would be consecutive with the 4
    // or the 6, or repeat the 5 in a shared row or column.
    const int digit = MiddleDigit(board.Notes(cell));
    if (digit == 0) continue;
    // Only neighbours that still have the digit as a candidate count, so a list that is not empty
    // guarantees a removal.
    const CellList losers = Among(CellList::From(NeighborsOf(cell)), board.Places(digit));
    if (losers.IsEmpty()) continue;
    board.Remove(CellSet::From(losers), DigitSet::Of(digit));
    state.Say("Shared Non Consecutive Restriction: ", Named(cell), " can only be ",
              board.Notes(cell), " which prevents ", losers, " from being ", digit, ".");
    return true;
  }
  return false;
}

}  // namespace lanternfold::analyser
