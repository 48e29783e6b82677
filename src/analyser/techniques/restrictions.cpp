/*
 * Removes a digit from cells outside the places to which it is confined. NoteRestriction works
 * from a single unit and the cells that conflict with all the digit's places there, while the two
 * line searches ask for a pattern of boxes and lines and share RemoveFromTargets. Each performs
 * one removal, reports it and returns true, or returns false with the board untouched.
 */
#include "analyser/techniques/techniques.h"
#include "solving/patterns/box_lines.h"
#include "solving/patterns/confinement.h"

namespace lanternfold::analyser {

using namespace solving;

namespace {

CellList RemoveFromTargets(Board& board, const BoxLines& pattern) {
  // Looked up before the removal, since the search depends on the board, and handed back for the
  // caller's sentence.
  const CellList targets = TargetsOf(board, pattern);
  board.Remove(CellSet::From(targets), DigitSet::Of(pattern.digit));
  return targets;
}

}  // namespace

bool NoteRestriction(SolveState& state, UnitKind kind, int maxSetSize, int onlyDigit) {
  Board& board = state.board;
  for (Unit unit : UnitsOf(kind)) {
    for (int digit : board.DigitsAsMet(unit)) {
      if (onlyDigit != kAnyDigit && digit != onlyDigit) continue;
      const CellSet places = board.Places(digit, unit);
      if (places.Count() > maxSetSize) continue;
      // Wherever the digit ends up among its places, these cells would see it. If a box has room
      // for a 7 only in one row, the rest of that row loses its 7s.
      const CellSet losers = RivalsOf(board, digit, places);
      if (!losers) continue;
      board.Remove(losers, DigitSet::Of(digit));
      const CellList targets = board.Rules().InSightOrder(places.First(), losers, digit);
      state.Say("Note ", SetWord(places.Count()), " Restriction (", UnitTitle(kind),
                "): all possible candidates for ", digit, " in ", unit,
                targets.Count() > 1 ? " restrict cells " : " restrict cell ", targets, " removing ",
                digit, " as a candidate in ", ThoseCells(targets), ".");
      return true;
    }
  }
  return false;
}

bool CandidateLines(SolveState& state, UnitKind lineKind) {
  const std::optional<BoxLines> found = FindCandidateLine(state.board, lineKind);
  if (!found) return false;
  const CellList targets = RemoveFromTargets(state.board, *found);
  state.Say("Candidate Line (", UnitTitle(lineKind), "): ", found->digit, " is restricted to ",
            Unit{lineKind, found->lines[0]}, " in box ", found->boxes[0], " removing ",
            found->digit, " as a possibility from ", targets, ".");
  return true;
}

// Two boxes that confine the digit to the same two lines use up both lines between them, so it
// cannot stand elsewhere on either.
bool MultipleLines(SolveState& state, UnitKind lineKind) {
  const std::optional<BoxLines> found = FindMultipleLines(state.board, lineKind);
  if (!found) return false;
  const CellList targets = RemoveFromTargets(state.board, *found);
  state.Say("Multiple Lines (", UnitTitle(lineKind), "): ", found->digit, " is restricted to ",
            lineKind, "s ", found->lines[0], " and ", found->lines[1], " in box ", found->boxes[0],
            " and ", found->boxes[1], " removing ", found->digit, " as a possibility from ",
            targets, ".");
  return true;
}

}  // namespace lanternfold::analyser
