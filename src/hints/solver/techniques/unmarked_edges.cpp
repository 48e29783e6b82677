/*
 * Removes candidates by reasoning from marks that an edge between two cells does not carry. The
 * pairwise steps go through TryOpenEdges, which fills the step's cells and mark, and
 * RemoveClashes, which trims the second cell. The steps for a digit with two places in a unit
 * share RemovePartnersInUnit, and the candidates-set step looks at cells beside every place of a
 * digit. All of them change the board directly and report success only when something was removed.
 */
#include "hints/solver/techniques/unmarked_edges.h"

#include <span>

#include "hints/solver/techniques/marked_edges.h"
#include "hints/solver/techniques/wording.h"

namespace lanternfold::hints {

using namespace solving;

namespace {

using Marks = std::span<const Mark>;

// Meets each edge between open cells in both directions, once for each of `marks`.
bool TryOpenEdges(Board& board, Step& step, Marks marks) {
  for (CellIndex source : board.OpenCells()) {
    for (CellIndex target : NeighborsOf(source)) {
      if (!board.IsOpen(target)) continue;
      // Both orders of a pair matter, since RemoveClashes reads the first cell and takes only from
      // the second. On success the step keeps the cells and mark that worked.
      step.cells = {source, target};
      for (Mark mark : marks) {
        step.mark = mark;
        if (ApplyStep(board, step)) return true;
      }
    }
  }
  return false;
}

Edge EdgeOf(const Board& board, const Step& step) {
  return board.Rules().EdgeBetween(step.cells[0], step.cells[1]);
}

// Takes from the step's second cell the digits that every candidate of its first cell either equals
// or could face only across one of the `missing` marks.
DigitSet RemoveClashes(Board& board, const Step& step, Marks missing) {
  const DigitSet notes = board.Notes(step.cells[0]);
  const Edge edge = EdgeOf(board, step);
  // A first cell without candidates must start with an empty set. Otherwise the loop below would
  // not run, and every candidate of the second cell would be removed.
  DigitSet clashes = notes ? board.Notes(step.cells[1]) : DigitSet();
  for (int candidate : notes) {
    // Only digits ruled out by every candidate survive the intersection. Suppose the missing mark
    // rules out 1 and 4 beside a 2, and 2 and 8 beside a 4. A first cell of 2/4 then cuts a second
    // cell of 1/2/4/5 to 1/2/4 and next to 2/4, so 2 and 4 are removed.
    DigitSet ruledOut = DigitSet::Of(candidate);
    for (Mark mark : missing) ruledOut |= edge.RuledOutWithout(mark, candidate);
    clashes &= ruledOut;
    // The set can only shrink, so once it is empty no later candidate can bring a digit back.
    if (!clashes) return {};
  }
  return board.Remove(step.cells[1], clashes);
}

std::string ClashClause(const Board& board, const Step& step, DigitSet removed) {
  return " Impossible Neighbor Notes: " +
         NeighborClause(step.cells[0], board.Notes(step.cells[0]), removed, step.cells[1]);
}

// One of the two cells must take the digit, and the other then faces it across the unmarked edge.
// A partner of the digit therefore fits in neither cell: placed in one, it would force the digit
// into the other. The step is const here, so its cells, digit and unit must be set beforehand.
bool RemovePartnersInUnit(Board& board, const Step& step, Hints* hints, MarkPair marks,
                          std::string_view title) {
  const auto edge = EdgeBetweenOnlyPlaces(board, step);
  if (!edge || edge->foreign || edge->MarkAmong(marks)) return false;
  DigitSet forbidden;
  for (Mark mark : marks) {
    if (edge->PairUnderRivalOf(mark).Contains(step.digit)) return false;
    // The digit itself is left out of its partners because it still has to go in one of these
    // cells.
    forbidden |= PartnersOf(mark, step.digit).Without(step.digit);
  }
  const CellSet cells = CellSet::From(step.cells);
  if (!board.Remove(cells, forbidden)) return false;
  return !hints || Say(hints, title, " Non-Connection Impossible Candidates (", step.unit.kind,
                       "): ", RestrictedTo(step.digit, cells, step.unit),
                       " which means those cells can not contain ", forbidden, ".");
}

// The digits that `cell` cannot hold, whichever of the neighbouring `places` takes the step's
// digit.
DigitSet RuledOutBesideAll(const Board& board, const Step& step, CellIndex cell, CellSet places) {
  // Starting from all digits lets each place narrow the set. An empty `places` would return every
  // digit, so the caller has to pass at least one place.
  DigitSet digits = DigitSet::All();
  for (CellIndex place : places) {
    // If the digit could land in a place that does not touch the cell, nothing is certain about
    // the cell.
    if (!AreNeighbors(cell, place)) return {};
    digits &= board.Rules().EdgeBetween(cell, place).RuledOutWithout(step.mark, step.digit);
  }
  return digits;
}

}  // namespace

bool KropkiNonConnectionImpossibleNotesHelper(Board& board, Step& step) {
  return TryOpenEdges(board, step, kDots);
}

bool ApplyKropkiNonConnectionImpossibleNotes(Board& board, const Step& step, Hints* hints) {
  // Across a white dot the missing black one is never used.
  if (EdgeOf(board, step).white) return false;
  // The one-element array is a temporary that lasts until the end of this full expression, so the
  // span made from it stays valid throughout the call.
  const DigitSet removed = RemoveClashes(board, step, std::array{step.mark});
  if (!removed) return false;
  return !hints ||
         Say(hints, "Kropki Non-", MarkTitle(step.mark), ClashClause(board, step, removed));
}

bool DominoXVNonConnectionImpossibleNotesHelper(Board& board, Step& step) {
  return TryOpenEdges(board, step, kXV);
}

bool ApplyDominoXVNonConnectionImpossibleNotes(Board& board, const Step& step, Hints* hints) {
  const DigitSet removed = RemoveClashes(board, step, std::array{step.mark});
  if (!removed) return false;
  return !hints || Say(hints, "Domino Non-", MarkTitle(step.mark), " Connection",
                       ClashClause(board, step, removed));
}

bool DominoNonConnectionImpossibleNotesHelper(Board& board, Step& step) {
  // This step names no mark, so each edge is tried once.
  return TryOpenEdges(board, step, std::array{step.mark});
}

bool ApplyDominoNonConnectionImpossibleNotes(Board& board, const Step& step, Hints* hints) {
  static constexpr Mark kAllMarks[] = {Mark::Black, Mark::White, Mark::X, Mark::V};
  // A bare edge lacks every mark at once, which lets the ruled-out digits of several marks be
  // joined for each candidate. This can remove digits that no single mark would.
  if (!EdgeOf(board, step).IsBare()) return false;
  const StyleRules& style = board.Style();
  // Only marks that the puzzle's style uses may count as missing: the dots alone without XV, X and
  // V alone without Kropki, and all four when both are in use.
  const Marks shown = !style.xv ? Marks(kDots) : !style.kropki ? Marks(kXV) : Marks(kAllMarks);
  const DigitSet removed = RemoveClashes(board, step, shown);
  if (!removed) return false;
  const char* title = !style.xv ? "Kropki" : !style.kropki ? "Domino XV" : "Domino";
  return !hints || Say(hints, title, " Non-Connection", ClashClause(board, step, removed));
}

bool ApplyKropkiNonConnectionCandidateInUnit(Board& board, const Step& step, Hints* hints) {
  return RemovePartnersInUnit(board, step, hints, kDots, "Kropki");
}

bool ApplyDominoXVNonConnectionCandidateInUnit(Board& board, const Step& step, Hints* hints) {
  return RemovePartnersInUnit(board, step, hints, kXV, "Domino XV");
}

bool KropkiNonConnectionCandidatesSetHelper(Board& board, Step& step) {
  // The caller supplies the kind of unit through step.unit. UnitsOf is called once, before the
  // loop starts to overwrite that field.
  for (Unit unit : UnitsOf(step.unit.kind)) {
    step.unit = unit;
    for (int digit : board.DigitsAsMet(unit)) {
      step.digit = digit;
      for (Mark mark : {Mark::White, Mark::Black}) {
        step.mark = mark;
        if (ApplyStep(board, step)) return true;
      }
    }
  }
  return false;
}

bool ApplyKropkiNonConnectionCandidatesSet(Board& board, const Step& step, Hints* hints) {
  const CellSet places = board.Places(step.digit, step.unit);
  // Requiring two places also guarantees that First() has a cell to return and that
  // RuledOutBesideAll does not get an empty set.
  if (places.Count() < 2) return false;
  CellList changed;
  DigitSet removed;
  // A cell that touches every place must touch the first one, so the neighbours of that place are
  // the only cells worth testing.
  for (CellIndex cell : NeighborsOf(places.First())) {
    const DigitSet lost = board.Remove(cell, RuledOutBesideAll(board, step, cell, places));
    if (lost) changed.Add(cell);
    removed |= lost;
  }
  if (!removed) return false;
  return Say(hints, "Kropki Negative Connection Candidates (non-", MarkTitle(step.mark),
             "): ", step.digit, " can only go in ", places, " in ", step.unit, ", ",
             BothOrAll(places.Count()), " of which are neighbors of ", changed, " removing ",
             removed, AsCandidates(removed), " in ", ThoseCells(changed), ".");
}

}  // namespace lanternfold::hints
