/*
 * Draws conclusions from kropki dots and X or V marks on the edge between two cells. Some
 * deductions compare the candidates on both sides of a mark, some use a cell with two dots of one
 * colour, and others start from a digit whose places in a unit touch marks. Dots and X/V share the
 * same routines, with the pair of marks passed in to tell them apart. A helper puts cells, mark,
 * digit or unit into the step, and the Apply function checks them against the board again before
 * it removes anything.
 */
#include "hints/solver/techniques/marked_edges.h"

#include "hints/solver/techniques/wording.h"
#include "solving/patterns/confinement.h"

namespace lanternfold::hints {

using namespace solving;

namespace {

// "Kropki Black", "Domino X".
std::string FamilyTitle(Mark mark) {
  return Sentence(mark == Mark::Black || mark == Mark::White ? "Kropki " : "Domino ",
                  MarkTitle(mark));
}

// "Kropki Black Connection", "Domino X-Connection".
std::string ConnectionTitle(Mark mark) {
  return FamilyTitle(mark) + (mark == Mark::X || mark == Mark::V ? "-Connection" : " Connection");
}

// Meets each marked edge once, from its upper or left cell.
bool TryMarkedEdges(Board& board, Step& step, MarkPair marks) {
  for (CellIndex cell : board.OpenCells()) {
    for (CellIndex neighbor : NeighborsOf(cell)) {
      // Each edge is reachable from both of its cells, so the smaller neighbour index is skipped.
      // This also puts the lower index first in the step.
      if (neighbor < cell || !board.IsOpen(neighbor)) continue;
      const auto mark = board.Rules().EdgeBetween(cell, neighbor).MarkAmong(marks);
      if (!mark) continue;
      step.mark = *mark;
      step.cells = {cell, neighbor};
      if (ApplyStep(board, step)) return true;
    }
  }
  return false;
}

// KropkiDoubleConnectionHelper does not test whether the joined cells are open, so the Apply
// functions depend on this check before they touch candidates.
bool AreAllOpen(const Board& board, const CellList& cells) {
  return CellSet::From(cells).IsSubsetOf(board.OpenCells());
}

// "Kropki Double Black Connection: r5c5 has black connections with ..., therefore r5c5".
std::string DoubleConnectionOpening(const Step& step, Mark mark) {
  return Sentence("Kropki Double ", MarkTitle(mark), " Connection: ", Named(step.cells[0]), " has ",
                  mark == Mark::Black ? "black" : "white", " connections with ",
                  step.cells.WithoutIndex(0), " which see each other, therefore ",
                  Named(step.cells[0]));
}

bool KeepPartnersInUnit(Board& board, const Step& step, Hints* hints, MarkPair marks) {
  const auto edge = EdgeBetweenOnlyPlaces(board, step);
  // Neighbours with no mark from the wanted pair end the step here, just as cells that are not the
  // digit's only places do.
  const auto mark = edge ? edge->MarkAmong(marks) : std::nullopt;
  if (!mark) return false;
  const CellSet cells = CellSet::From(step.cells);
  // One of the two cells holds the digit and the other a partner of it, so nothing else fits in
  // either. For 2 across a black dot the partners are 1 and 4, which leaves 1, 2 and 4; for 3
  // across an X only 3 and 7 remain.
  const DigitSet allowed = PartnersOf(*mark, step.digit).With(step.digit);
  if (!board.Keep(cells, allowed)) return false;
  return !hints || Say(hints, ConnectionTitle(*mark), " Candidates (", step.unit.kind,
                       "): ", RestrictedTo(step.digit, cells, step.unit),
                       " which means those cells can only contain ", allowed, ".");
}

}  // namespace

bool KropkiConnectionImpossibleNotesHelper(Board& board, Step& step) {
  return TryMarkedEdges(board, step, kDots);
}

bool DominoXVConnectionImpossibleNotesHelper(Board& board, Step& step) {
  return TryMarkedEdges(board, step, kXV);
}

bool ApplyConnectionImpossibleNotes(Board& board, const Step& step, Hints* hints) {
  if (!AreAllOpen(board, step.cells)) return false;
  const CellIndex first = step.cells[0];
  const CellIndex second = step.cells[1];
  // Both sets are copied before any removal, because the first Keep can shrink the second cell's
  // notes while the message must quote the notes that ruled the digits out.
  const DigitSet firstNotes = board.Notes(first);
  const DigitSet secondNotes = board.Notes(second);
  // Both directions run before the result is tested, since either cell may be the only one to lose
  // something. Across a white dot with 1/2 and 3/7, the second cell can only be next to 1 or 2 and
  // loses 7; the first can only be next to 3 or 7 and loses 1.
  const DigitSet fromSecond = board.Keep(second, PartnersOf(step.mark, firstNotes));
  const DigitSet fromFirst = board.Keep(first, PartnersOf(step.mark, secondNotes));
  if (!fromSecond && !fromFirst) return false;
  if (hints == nullptr) return true;

  // Both families come through this function, and only the step's key and the title differ: dots
  // read "Kropki Black", while X and V read "Domino X-Connection".
  const bool isDot = step.key == StepKey::KropkiConnectionImpossibleNotes;
  return Say(hints, isDot ? FamilyTitle(step.mark) : ConnectionTitle(step.mark),
             " Impossible Neighbor Notes:",
             fromSecond ? " " + NeighborClause(first, firstNotes, fromSecond, second) : "",
             fromFirst ? " " + NeighborClause(second, secondNotes, fromFirst, first) : "");
}

// The colour comes in with `step.mark` and is not changed here; only the cells are filled in, with
// the centre first.
bool KropkiDoubleConnectionHelper(Board& board, Step& step) {
  for (CellIndex center : board.OpenCells()) {
    const NeighborList joined = board.Rules().JoinedTo(center, step.mark);
    for (int a = 0; a < joined.Count(); ++a) {
      for (int b = a + 1; b < joined.Count(); ++b) {
        // Ends that see each other must hold different digits, and that is what forces the centre
        // to have two partners. Without it, both could be the same partner.
        if (!board.Rules().Sight(joined[a]).Contains(joined[b])) continue;
        step.cells = {center, joined[a], joined[b]};
        if (ApplyStep(board, step)) return true;
      }
    }
  }
  return false;
}

bool ApplyKropkiDoubleBlackConnection(Board& board, const Step& step, Hints* hints) {
  // Only 2 (with 1 and 4) and 4 (with 2 and 8) have two partners at double or half. The order
  // matters: nothing is removed unless all three cells are open, and a centre already limited to
  // 2/4 ends the step before the ends are looked at.
  if (!AreAllOpen(board, step.cells) || !board.Keep(step.cells[0], {2, 4})) return false;
  const CellList ends = step.cells.WithoutIndex(0);
  // The ends are partners of 2 or 4, while 3 and 6 pair only with each other.
  const DigitSet fromEnds = board.Remove(CellSet::From(ends), {3, 6});
  return !hints || Say(hints, DoubleConnectionOpening(step, Mark::Black), " can only be 2/4",
                       fromEnds ? Sentence(" and ", ends, " can not be ", fromEnds) : "", ".");
}

bool ApplyKropkiDoubleWhiteConnection(Board& board, const Step& step, Hints* hints) {
  // 1 has only 2 next to it and 9 has only 8, so neither can serve two different ends. The digits
  // from 2 to 8 each have two neighbours and stay.
  if (!AreAllOpen(board, step.cells) || !board.Remove(step.cells[0], {1, 9})) return false;
  return !hints || Say(hints, DoubleConnectionOpening(step, Mark::White), " cannot be 1/9.");
}

bool ApplyKropkiConnectionCandidateInUnit(Board& board, const Step& step, Hints* hints) {
  return KeepPartnersInUnit(board, step, hints, kDots);
}

bool ApplyDominoXVConnectionCandidateInUnit(Board& board, const Step& step, Hints* hints) {
  return KeepPartnersInUnit(board, step, hints, kXV);
}

bool DominoCandidatesMatchingRestrictionsHelper(Board& board, Step& step) {
  // Goes on only when exactly one of the two styles is in use; with both or neither there is no
  // single pair of marks to try.
  if (board.Style().kropki == board.Style().xv) return false;
  const MarkPair marks =
      board.Style().kropki ? MarkPair{Mark::White, Mark::Black} : MarkPair{Mark::X, Mark::V};
  // The unit number is the outermost loop, so unit 1 of each kind is tried with both marks and all
  // digits before any unit 2. Reordering the loops changes which step is found first.
  for (int number = 1; number <= kGridSize; ++number) {
    for (Mark mark : marks) {
      step.mark = mark;
      for (int digit : DigitSet::All()) {
        step.digit = digit;
        for (UnitKind kind : kUnitKinds) {
          step.unit = {kind, number};
          if (ApplyStep(board, step)) return true;
        }
      }
    }
  }
  return false;
}

bool ApplyDominoCandidatesMatchingRestrictions(Board& board, const Step& step, Hints* hints) {
  const CellSet places = board.Places(step.digit, step.unit);
  // Across an X, a 3 has 7 as its only partner. If every place of 3 in the unit has an X, one of
  // the connected cells must be 7, and the targets lose it.
  const auto forced = FindForcedPartner(board, step.digit, places, step.mark);
  if (!forced) return false;
  const auto& [partner, connected, targets] = *forced;
  // What was removed is not tested, so success here rests on FindForcedPartner giving targets that
  // still have the partner as a candidate.
  board.Remove(CellSet::From(targets), DigitSet::Of(partner));
  return !hints || Say(hints, "Domino ", MarkTitle(step.mark), "-Dot Matching Restriction: (",
                       step.unit.kind, ") ", RestrictedTo(step.digit, places, step.unit),
                       " which means ", partner, " has to be in ", connected, " removing ", partner,
                       " as a candidate in ", targets, ".");
}

// The step must hold at least two cells. The places have to match the pair exactly: a third place,
// or a cell of the pair that has lost the digit, gives no edge.
std::optional<Edge> EdgeBetweenOnlyPlaces(const Board& board, const Step& step) {
  if (!AreNeighbors(step.cells[0], step.cells[1]) ||
      board.Places(step.digit, step.unit) != CellSet::From(step.cells)) {
    return std::nullopt;
  }
  return board.Rules().EdgeBetween(step.cells[0], step.cells[1]);
}

}  // namespace lanternfold::hints
