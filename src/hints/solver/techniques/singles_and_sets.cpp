/*
 * Finds singles, which place a digit, and hidden and naked sets, which only remove candidates.
 * Each helper searches the units or open cells in order and records the cells and digits it found
 * in the step. The Apply function tests that finding against the board again, so it refuses a step
 * that no longer holds. For sets, the step's size gives the number of cells and digits wanted, and
 * the heading of the message is shared.
 */
#include "hints/solver/techniques/singles_and_sets.h"

#include "hints/solver/techniques/wording.h"
#include "solving/patterns/confinement.h"
#include "solving/patterns/hidden_sets.h"
#include "support/text.h"

namespace lanternfold::hints {

using namespace solving;

namespace {

// The first `size` cells, in dictionary order, that have `size` candidates between them.
CellSet FindNakedPositions(const Board& board, int size, CellSet untried, int missingCells,
                           DigitSet digits) {
  for (CellIndex cell : untried) {
    // Taking the cell out before going deeper means that each group is tried once. The set is
    // passed by value, so the caller's copy is untouched.
    untried.Remove(cell);
    const DigitSet wider = digits | board.Notes(cell);
    const int digitCount = wider.Count();
    // Further cells can only add digits, so a group that already has too many is dropped at once.
    // For a pair, 1/6 with 1/6/8 makes three digits and is skipped.
    if (digitCount > size) continue;
    if (missingCells == 1) {
      // The last cell must bring the count to exactly `size`; a group with fewer digits than cells
      // is not accepted. An empty result means failure and sends the caller on to its next cell.
      if (digitCount == size) return CellSet::Of(cell);
    } else if (const CellSet rest =
                   FindNakedPositions(board, size, untried, missingCells - 1, wider)) {
      return rest | CellSet::Of(cell);
    }
  }
  return {};
}

// "Pair (row): 1/6 pair at r3c1 and r3c7".
std::string SetHeading(const Step& step) {
  const std::string_view title = SetWord(step.size);
  return Sentence(title, " (", step.unit.kind, "): ", AsSet(step.numbers), " ", ToLower(title),
                  " at ", step.cells);
}

}  // namespace

bool HiddenSingleHelper(Board& board, Step& step) {
  // The single that comes first in reading order wins, whichever unit it lies in.
  CellIndex first = kCellCount;
  // `first` starts beyond the last cell, which stands for nothing found yet.
  for (Unit unit : UnitsOf(step.unit.kind)) {
    const CellSet cells = GetUnitPositions(unit);
    // The units come in order of their first cell, so once that lies past the best find, no later
    // unit can beat it. If column 1 has its single at r6c1 and column 2 has one at r1c2, the
    // second wins, and the search stops at column 3, which starts at r1c3.
    if (cells.First() > first) break;
    const DigitSet lonely = DigitsWithOnePlace(board, cells);
    if (!lonely) continue;
    const CellIndex cell = (board.PlacesOfAny(lonely) & cells).First();
    if (cell > first) continue;
    first = cell;
    step.unit = unit;
    // A cell can be the only place for two digits at once; the lower one is taken.
    step.digit = (board.Notes(cell) & lonely).Lowest();
  }
  if (first == kCellCount) return false;
  step.cells = {first};
  return ApplyStep(board, step);
}

bool ApplyHiddenSingle(Board& board, const Step& step, Hints* hints) {
  const CellIndex cell = step.cells[0];
  // Both a second place for the digit and a place other than the step's cell make the step fail.
  if (board.Places(step.digit, step.unit) != CellSet::Of(cell)) return false;
  board.Place(cell, step.digit);
  return Say(hints, "Hidden Single (", step.unit.kind, "): ", step.digit, " can only go in ",
             step.cells, " in ", step.unit, ".");
}

bool NakedSingleHelper(Board& board, Step& step) {
  for (CellIndex cell : board.OpenCells()) {
    if (!board.Notes(cell).IsSingle()) continue;
    step.digit = board.Notes(cell).Lowest();
    step.cells = {cell};
    // The first cell with one candidate settles the result; later ones are not tried.
    return ApplyStep(board, step);
  }
  return false;
}

bool ApplyNakedSingle(Board& board, const Step& step, Hints* hints) {
  if (board.Notes(step.cells[0]) != DigitSet::Of(step.digit)) return false;
  board.Place(step.cells[0], step.digit);
  return Say(hints, "Naked Single: ", step.cells, " can only be ", step.digit, ".");
}

bool HiddenSetsHelper(Board& board, Step& step) {
  for (Unit unit : UnitsOf(step.unit.kind)) {
    const DigitSet digits = FindHiddenNumbers(board, unit, step.size);
    if (!digits) continue;
    step.unit = unit;
    step.numbers = NumberList::From(digits);
    step.cells = HiddenSetCells(board, unit, digits);
    if (ApplyStep(board, step)) return true;
  }
  return false;
}

bool ApplyHiddenSet(Board& board, const Step& step, Hints* hints) {
  const DigitSet digits = AsSet(step.numbers);
  const CellSet cells = CellSet::From(step.cells);
  const CellSet unitCells = GetUnitPositions(step.unit);
  // The digits must all still be unplaced in the unit and have no place there outside the cells.
  // Then, if 1 and 6 fit only r3c1 and r3c7 in row 3, those two cells have no room for anything
  // else.
  if (!cells.IsSubsetOf(board.OpenCells()) || board.DigitsIn(unitCells).Intersects(digits) ||
      board.PlacesOfAny(digits).Intersects(unitCells - cells)) {
    return false;
  }
  // Cells that hold only these digits already have nothing to lose, so the helper goes on to the
  // next unit.
  if (!board.Keep(cells, digits)) return false;
  return !hints ||
         Say(hints, "Hidden ", SetHeading(step), " removes all other candidates from those cells.");
}

// Only the first set of each unit is tried, even when it removes nothing: grades depend on that.
bool NakedSetsHelper(Board& board, Step& step) {
  for (Unit unit : UnitsOf(step.unit.kind)) {
    const CellSet open = GetUnitPositions(unit) & board.OpenCells();
    const CellSet cells = FindNakedPositions(board, step.size, open, step.size, {});
    // A set that fills all the open cells of the unit leaves no other cell to remove from.
    if (!cells || cells == open) continue;
    step.unit = unit;
    step.cells = CellList::From(cells);
    step.numbers = board.DigitsAsMet(cells);
    if (ApplyStep(board, step)) return true;
  }
  return false;
}

bool ApplyNakedSet(Board& board, const Step& step, Hints* hints) {
  const DigitSet digits = AsSet(step.numbers);
  const CellSet cells = CellSet::From(step.cells);
  // This confirms that the cells hold no other digits, but not that there are as many cells as
  // digits; FindNakedPositions sees to that, and the removal is only valid if it is so.
  if (!cells.IsSubsetOf(board.OpenCells()) || !board.NotesIn(cells).IsSubsetOf(digits))
    return false;
  if (!board.Remove(GetUnitPositions(step.unit) - cells, digits)) return false;
  return !hints || Say(hints, "Naked ", SetHeading(step), " removes ", digits,
                       " as candidates in all other cells in ", step.unit, ".");
}

}  // namespace lanternfold::hints
