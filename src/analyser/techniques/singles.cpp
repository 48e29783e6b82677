/*
 * Fills in cells that are already decided, either because a digit has one place left in a unit or
 * because a cell has one candidate left. Each call places at most one digit and then explains it.
 */
#include "analyser/techniques/techniques.h"
#include "solving/patterns/confinement.h"

namespace lanternfold::analyser {

using namespace solving;

bool SinglePosition(SolveState& state, UnitKind kind, int onlyDigit) {
  const DigitSet digits = onlyDigit == kAnyDigit ? DigitSet::All() : DigitSet::Of(onlyDigit);
  for (Unit unit : UnitsOf(kind)) {
    const DigitSet lonely = DigitsWithOnePlace(state.board, GetUnitPositions(unit)) & digits;
    if (!lonely) continue;
    const int digit = lonely.Lowest();
    // Read before placing, because afterwards the digit is no longer an open candidate here.
    const CellSet place = state.board.Places(digit, unit);
    state.Place(place.First(), digit, "SinglePosition" + UnitTitle(kind));
    state.Say("Single Position (", UnitTitle(kind), "): ", digit, " can only go in ", place, " in ",
              unit, ".");
    return true;
  }
  return false;
}

bool SingleCandidate(SolveState& state, UnitKind kind, int maxSetSize) {
  for (Unit unit : UnitsOf(kind)) {
    const CellSet open = GetUnitPositions(unit) & state.board.OpenCells();
    for (CellIndex cell : open) {
      const DigitSet notes = state.board.Notes(cell);
      // The limit concerns the unit and not the cell: with a limit of 3, a lone candidate in a row
      // with five open cells is passed over.
      if (!notes.IsSingle() || open.Count() > maxSetSize) continue;
      state.Place(cell, notes.Lowest(), "SingleCandidate");
      state.Say("Single Candidate: ", notes, " is the only candidate at ", Named(cell), ".");
      return true;
    }
  }
  return false;
}

}  // namespace lanternfold::analyser
