/*
 * Removes candidates that are ruled out wherever a digit goes among its remaining places.
 * CandidateRestrictionHelper records a unit, a digit and the digit's places in the step; the Apply
 * functions find the cells that lose out, confirm that the digit is still confined to those
 * places, and leave removal and wording to ClearTargets. The shared restriction starts from the
 * candidates of one cell instead, and the palindrome technique carries a digit's places over to
 * their mirror cells.
 */
#include "hints/solver/techniques/restrictions.h"

#include "hints/solver/techniques/wording.h"
#include "solving/patterns/confinement.h"
#include "support/debug_log.h"

namespace lanternfold::hints {

using namespace solving;

namespace {

bool IsConfinedToGroup(const Board& board, const Step& step) {
  const CellSet group = CellSet::From(step.cells);
  const CellSet places = board.Places(step.digit, step.unit);
  // The places may be fewer than the group, so a step still holds after one of its cells has lost
  // the digit. The test for no places is needed because an empty set is a subset of any group.
  return places && places.IsSubsetOf(group) && group.IsSubsetOf(board.OpenCells());
}

// Takes `digits` from `targets`, and explains it under `heading`.
bool ClearTargets(Board& board, const Step& step, Hints* hints, std::string_view heading,
                  const CellList& targets, DigitSet digits) {
  // The message names the digits that were really removed, which can be fewer than those asked
  // for.
  const DigitSet removed = board.Remove(CellSet::From(targets), digits);
  if (!removed) return false;
  return !hints ||
         Say(hints, heading, " (", step.unit.kind,
             "): ", RestrictedTo(step.digit, CellSet::From(step.cells), step.unit), ", ",
             BothOrAll(step.size), " of which see cell", targets.Count() > 1 ? "s " : " ", targets,
             " removing ", removed, AsCandidates(removed), " from ", ThoseCells(targets), ".");
}

// The cells that mirror `places` on the palindrome, in line order.
CellList ReciprocalCells(const CellList& palindrome, CellSet places) {
  CellList reciprocals;
  for (int i = 0; i < palindrome.Count(); ++i) {
    // Counts from the other end: on a line of five cells, index 1 mirrors index 3, and the middle
    // cell mirrors itself.
    if (places.Contains(palindrome[i])) reciprocals.Add(palindrome[palindrome.Count() - 1 - i]);
  }
  return reciprocals;
}

}  // namespace

bool CandidateRestrictionHelper(Board& board, Step& step) {
  for (Unit unit : UnitsOf(step.unit.kind)) {
    for (int digit : board.DigitsAsMet(unit)) {
      const CellSet places = board.Places(digit, unit);
      // kAnyGroupSize equals the grid size and lifts the limit, so that value cannot be used to
      // ask for groups of exactly that many cells.
      if (step.size != kAnyGroupSize && places.Count() != step.size) continue;
      step.unit = unit;
      step.digit = digit;
      step.cells = CellList::From(places);
      if (ApplyStep(board, step)) return true;
    }
  }
  return false;
}

bool ApplyCandidateRestriction(Board& board, const Step& step, Hints* hints) {
  // If 5 in row 1 fits only r1c1 and r1c2, both see r2c3, so that cell loses 5 whichever of them
  // is right.
  const CellSet losers = RivalsOf(board, step.digit, CellSet::From(step.cells));
  if (!losers || !IsConfinedToGroup(board, step)) return false;
  return ClearTargets(board, step, hints, "Candidate Restriction",
                      board.Rules().InSightOrder(step.cells[0], losers, step.digit),
                      DigitSet::Of(step.digit));
}

bool ApplyNonConsecutiveCandidateRestriction(Board& board, const Step& step, Hints* hints) {
  // For 5 these are 4 and 6, the digits that may not stand next to it.
  const DigitSet consecutive = DigitSet::Of(step.digit).Adjacent();
  const CellSet losers = ConsecutiveRivalsOf(board, step.digit, CellSet::From(step.cells));
  if (!losers || !IsConfinedToGroup(board, step)) return false;

  // If the digit goes in the first cell, its adjacency reaches only that cell and its neighbours,
  // so every loser is among these. The cell itself belongs in the list: when 5 fits only two
  // adjacent cells, each of them is either 5 or beside it and cannot be 4 or 6.
  CellList around = CellList::From(NeighborsOf(step.cells[0]));
  around.Add(step.cells[0]);
  return ClearTargets(board, step, hints, "Non-Consecutive Candidate Restriction",
                      Among(around, losers), consecutive);
}

bool NonConsectutiveSharedRestrictionHelper(Board& board, Step& step) {
  for (CellIndex cell : board.OpenCells()) {
    step.cells = {cell};
    if (ApplyStep(board, step)) return true;
  }
  return false;
}

bool ApplyNonConsectutiveSharedRestriction(Board& board, const Step& step, Hints* hints) {
  const CellIndex cell = step.cells[0];
  const DigitSet notes = board.Notes(cell);
  if (notes.Count() < 2) return false;
  // The digits within one of every candidate; there are none beyond three candidates.
  const DigitSet shared = DigitSet::Between(notes.Highest() - 1, notes.Lowest() + 1);
  // A neighbour with a shared digit would leave this cell no candidate. Notes of 4/5 share 4 and
  // 5, notes of 4/6 share only 5, and notes of 3/6 share nothing because the lower bound 5 passes
  // the upper bound 4.
  const CellSet losers = board.PlacesOfAny(shared) & NeighborSetOf(cell);
  const DigitSet removed = board.Remove(losers, shared);
  if (!removed) return false;
  return Say(hints, "Non-Consecutive Shared Restriction: ", step.cells, " can only be ", notes,
             " which removes ", removed, AsCandidates(removed), " in ",
             Among(CellList::From(NeighborsOf(cell)), losers));
}

// The step records the unit and the digit but not the palindrome, so
// ApplyPalindromeCandidateRestriction searches the lines again.
bool PalindromeCandidateRestrictionHelper(Board& board, Step& step) {
  for (Unit unit : UnitsOf(step.unit.kind)) {
    const NumberList digits = board.DigitsAsMet(unit);
    for (const CellList& palindrome : board.Rules().Palindromes()) {
      const CellSet lineCells = CellSet::From(palindrome);
      for (int digit : digits) {
        if (!board.Places(digit, unit).IsSubsetOf(lineCells)) continue;
        step.unit = unit;
        step.digit = digit;
        if (ApplyStep(board, step)) return true;
      }
    }
  }
  return false;
}

bool ApplyPalindromeCandidateRestriction(Board& board, const Step& step, Hints* hints) {
  const CellSet places = board.Places(step.digit, step.unit);
  if (!places) return false;
  for (const CellList& palindrome : board.Rules().Palindromes()) {
    if (!places.IsSubsetOf(CellSet::From(palindrome))) continue;
    const CellList reciprocals = ReciprocalCells(palindrome, places);
    const CellSet mirrored = CellSet::From(reciprocals);
    // Mirrored cells hold equal digits, so the digit also stands in one of the reciprocals, and a
    // cell that sees all of them cannot have it. The reciprocals are taken out because one of them
    // needs the digit.
    const CellSet losers =
        (board.Rules().SeenByAll(mirrored) & board.Places(step.digit)) - mirrored;
    // A palindrome that removes nothing does not end the search, as the places may lie on another
    // one too.
    if (!board.Remove(losers, DigitSet::Of(step.digit))) continue;
    if (hints == nullptr) return true;

    Say(hints, "Palindrome Restricted Candidates (", step.unit.kind,
        "): ", RestrictedTo(step.digit, places, step.unit), ", ", BothOrAll(places.Count()),
        " of which fall along a palindrome. The reciprocal positions on the palindrome all "
        "restrict ",
        board.Rules().InSightOrder(reciprocals[0], losers), " removing ", step.digit,
        " as a candidate from ", losers.Count() == 1 ? "that" : "those", " cells.");
    // Reading the last hint is possible because a null `hints` has already returned and Say has
    // just added one.
    DebugLog(hints->back());
    return true;
  }
  return false;
}

}  // namespace lanternfold::hints
