/*
 * Draws conclusions from a digit that is confined within a unit, using the marks, or missing
 * marks, between neighbouring cells. AnyConfinement offers each digit of each unit to a step and
 * stops at the first step that returns true, so a call makes at most one deduction.
 * AnyConfinedDomino narrows this to digits with two adjacent places and adds the edge between
 * them. A step changes the board first and then says why, and a search that returns false has said
 * nothing.
 */
#include "analyser/techniques/marks.h"
#include "analyser/techniques/techniques.h"
#include "solving/patterns/confinement.h"
#include "support/text.h"

namespace lanternfold::analyser {

using namespace solving;

namespace {

// The places of a digit in a unit.
struct Confinement {
  Unit unit;
  int digit;
  CellSet places;
};

template <class Step>
bool AnyConfinement(const Board& board, UnitKind kind, Step step) {
  for (Unit unit : UnitsOf(kind)) {
    for (int digit : board.DigitsAsMet(unit)) {
      if (step(Confinement{unit, digit, board.Places(digit, unit)})) return true;
    }
  }
  return false;
}

// Visits the digits whose two places in a unit are neighbours, with the edge between the two.
template <class Step>
bool AnyConfinedDomino(const Board& board, UnitKind kind, Step step) {
  return AnyConfinement(board, kind, [&](const Confinement& found) {
    const CellIndex first = found.places.First();
    const CellSet rest = found.places.Without(first);
    // The count matters as well as the subset test: an empty rest is a subset of anything, and a
    // first place with candidates both to its right and below it would pass with two cells left
    // over.
    return rest.IsSubsetOf(NeighborSetOf(first)) && rest.Count() == 1 &&
           step(found, board.Rules().EdgeBetween(first, rest.First()));
  });
}

template <class... Conclusion>
void SayRestricted(SolveState& state, std::string_view title, const Confinement& found,
                   const Conclusion&... conclusion) {
  state.Say(title, " Restriction: (", found.unit.kind, ") ", found.digit, " is restricted to ",
            found.places, " in ", found.unit, " which means ", conclusion..., ".");
}

bool RemoveFromBoth(SolveState& state, std::string_view title, const Confinement& found,
                    DigitSet impossible) {
  if (!state.board.Remove(found.places, impossible)) return false;
  SayRestricted(state, title, found, "those cells cannot contain ", impossible);
  return true;
}

}  // namespace

bool ConnectionCandidateInUnit(SolveState& state, UnitKind kind, Mark mark) {
  if (!IsInForce(mark, state.board.Style())) return false;
  return AnyConfinedDomino(state.board, kind, [&](const Confinement& found, Edge edge) {
    // One of the two cells holds the digit and the other a partner of it, but not which is which,
    // so both keep the same set. Across a black dot a 2 has the partners 1 and 4, which leaves 1,
    // 2 and 4 in both cells.
    const DigitSet possible = PartnersOf(mark, found.digit).With(found.digit);
    if (!edge.Has(mark) || !state.board.Keep(found.places, possible)) return false;
    const std::string title = IsDot(mark)
                                  ? Sentence("Kropki ", ToLower(MarkTitle(mark)), " Dot Candidate")
                                  : Sentence("Domino ", MarkTitle(mark), "-Dot Candidate");
    SayRestricted(state, title, found, "those cells can only contain ", possible);
    return true;
  });
}

bool KropkiNonConnectionCandidateInUnit(SolveState& state, UnitKind kind) {
  if (!state.gates.negativeKropki) return false;
  const bool fired = AnyConfinedDomino(state.board, kind, [&](const Confinement& found, Edge edge) {
    const bool mayBeTwoThree = edge.PairUnderRivalOf(Mark::White).Contains(found.digit);
    // The tests stand before RemoveFromBoth because that call changes the board. For a 3 the
    // partners are 2, 4 and 6: one cell is the 3 and the other must not form a dot pair with it,
    // so neither can be any of them.
    return !HasDot(edge) && !edge.foreign && !mayBeTwoThree &&
           RemoveFromBoth(state, "Kropki No Dot Candidate", found, DotPartnersOf(found.digit));
  });
  if (fired) state.LogLastSentence();
  return fired;
}

bool DominoXVNonConnectionCandidateInUnit(SolveState& state, UnitKind kind) {
  if (!state.gates.negativeXV) return false;
  return AnyConfinedDomino(state.board, kind, [&](const Confinement& found, Edge edge) {
    const DigitSet partners = XVPartnersOf(found.digit);
    // A 5 is its own X partner.
    return edge.IsBare() && !partners.Contains(found.digit) &&
           RemoveFromBoth(state, "XV No Dot Candidate", found, partners);
  });
}

bool DominoCandidatesMatchingRestriction(SolveState& state, UnitKind kind, Mark mark) {
  const StyleRules& style = state.board.Style();
  if (!IsInForce(mark, style) || (style.kropki && style.xv)) return false;
  // Takes confinements of any size, adjacent or not, because the partner is forced from each place
  // separately.
  return AnyConfinement(state.board, kind, [&](const Confinement& found) {
    const auto forced = FindForcedPartner(state.board, found.digit, found.places, mark);
    if (!forced) return false;
    // These were worked out before the removal, so the sentence can still name the cells that lose
    // the partner.
    const auto& [partner, connected, targets] = *forced;
    state.board.Remove(CellSet::From(targets), DigitSet::Of(partner));
    SayRestricted(state, Sentence("Domino ", ToUpper(MarkTitle(mark)), "-Dot Matching"), found,
                  partner, " has to be in ", connected, " removing ", partner,
                  " as a candidate in ", targets);
    return true;
  });
}

}  // namespace lanternfold::analyser
