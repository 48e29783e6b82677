/*
 * Tests and carries out the steps that arrows allow, where the digits along the shaft add up to
 * the digit in the bulb. The helpers walk the arrows and write candidate steps, and ApplyStep
 * leads from there to the function for the step's key. Those functions read the cells by position,
 * bulb first, so the order in which a helper writes them has to match.
 */
#include "hints/solver/techniques/arrows.h"

#include "hints/solver/techniques/wording.h"

namespace lanternfold::hints {

using namespace solving;

namespace {

// Places `cell` when one candidate is left, and returns the words that say so.
std::string PlaceIfForced(Board& board, CellIndex cell) {
  if (!board.Notes(cell).IsSingle()) return {};
  board.Place(cell, board.Notes(cell).Lowest());
  return Sentence(" Therefore ", Named(cell), " must be ", board.Digit(cell), ".");
}

// The least total of the rest of the shaft is set against the bulb's largest value, and the
// greatest total against its smallest.
int BulbLimit(const Board& board, CellIndex bulb, Bound shaftBound) {
  // Options rather than Notes, as the line step also runs when the bulb already holds a digit.
  const DigitSet options = board.Options(bulb);
  return shaftBound == Bound::Min ? options.Highest() : options.Lowest();
}

std::string BulbClause(const Board& board, CellIndex bulb, Bound shaftBound) {
  if (!board.IsOpen(bulb)) {
    return Sentence("The arrow starting at ", Named(bulb), " must sum to ", board.Digit(bulb), ".");
  }
  return Sentence("The arrow bulb at ", Named(bulb), " has a ",
                  BoundWord(shaftBound == Bound::Min ? Bound::Max : Bound::Min),
                  " possible value of ", BulbLimit(board, bulb, shaftBound), ".");
}

}  // namespace

bool ArrowBulbHelper(Board& board, Step& step) {
  for (const ArrowRule& arrow : board.Rules().Arrows()) {
    step.cells = {arrow.bulb};
    step.cells.AddAll(arrow.shaft);
    if (ApplyStep(board, step)) return true;
  }
  return false;
}

bool ApplyArrowSumBulbMinMax(Board& board, const Step& step, Hints* hints) {
  const CellIndex bulb = step.cells[0];
  if (!board.IsOpen(bulb)) return false;
  const int total = GetMinMaxSumRestricted(board, step.cells.WithoutIndex(0), step.bound);
  // If the shaft adds up to at least 7, the bulb keeps 7 and above; if it adds up to at most 6,
  // the bulb keeps 6 and below.
  const DigitSet removed = board.Keep(
      bulb, step.bound == Bound::Min ? DigitSet::AtLeast(total) : DigitSet::AtMost(total));
  if (!removed) return false;
  const std::string placement = PlaceIfForced(board, bulb);
  return Say(hints, "Arrow Sum Bulb (", BoundTitle(step.bound), "): The arrow starting at ",
             Named(bulb), " has a ", BoundWord(step.bound), " sum of ", total, " removing ",
             removed, " from ", Named(bulb), ".", placement);
}

// Finds gaps that the bounds leave. Two shaft cells with notes 1, 5 and 2, 6 can make 3, 7 or 11,
// so a 5 in the bulb goes although it lies between the least and the greatest sum. The totals are
// collected first, so that the notes do not change while the loop reads them.
bool ApplyArrowBulbImpossibleSum(Board& board, const Step& step, Hints* hints) {
  const CellIndex bulb = step.cells[0];
  const CellList shaft = step.cells.WithoutIndex(0);
  DigitSet unreachable;
  for (int total : board.Notes(bulb)) {
    if (!CanSumToValue(board, shaft, total)) unreachable.Add(total);
  }
  if (!board.Remove(bulb, unreachable)) return false;
  const std::string placement = PlaceIfForced(board, bulb);
  return Say(hints, "Arrow Impossible Sums: The arrow starting at ", Named(bulb), " cannot sum to ",
             unreachable, ".", placement);
}

bool ArrowSumLineMinMaxHelper(Board& board, Step& step) {
  for (const ArrowRule& arrow : board.Rules().Arrows()) {
    for (int i = 0; i < arrow.shaft.Count(); ++i) {
      // Each shaft cell takes a turn at index 1 as the cell to narrow, with the remaining ones
      // behind it.
      step.cells = {arrow.bulb, arrow.shaft[i]};
      step.cells.AddAll(arrow.shaft.WithoutIndex(i));
      if (ApplyStep(board, step)) return true;
    }
  }
  return false;
}

bool ApplyArrowSumLineMinMax(Board& board, const Step& step, Hints* hints) {
  const CellIndex bulb = step.cells[0];
  const CellIndex cell = step.cells[1];
  if (!board.IsOpen(cell)) return false;
  const bool isMin = step.bound == Bound::Min;
  const CellList others = step.cells.WithoutIndex(0).WithoutIndex(0);
  const int total = GetMinMaxSumRestricted(board, others, step.bound);
  // What the bulb leaves for this cell. With a bulb of at most 9 and others of at least 5, the
  // cell is at most 4; with a bulb of at least 6 and others of at most 4, it is at least 2.
  const int room = BulbLimit(board, bulb, step.bound) - total;
  const DigitSet removed =
      board.Keep(cell, isMin ? DigitSet::AtMost(room) : DigitSet::AtLeast(room));
  if (!removed) return false;

  // Worded before the placement, which may take a candidate from the bulb.
  std::string reason = hints != nullptr ? BulbClause(board, bulb, step.bound) : "";
  // On a shaft of one cell there are no others to add up, so the bulb's clause stands alone.
  if (hints != nullptr && !others.IsEmpty()) {
    reason += Sentence(" ", CapitalizeString(Sentence(isMin ? others : others.Reversed())),
                       " have a ", BoundWord(step.bound), " sum of ", total, " which removes ",
                       removed, AsCandidates(removed), " from ", Named(cell), ".");
  }
  const std::string placement = PlaceIfForced(board, cell);
  return Say(hints, "Arrow Sum Line (", BoundTitle(step.bound), "): ", reason, placement);
}

}  // namespace lanternfold::hints
