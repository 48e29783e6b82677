/*
 * Narrows a board's notes and places the digits that follow from them. RemoveImpossibleNotes makes
 * one pass of the style's own rules, and runs again after each digit placed here so that the next
 * step reads current notes. PlaceForcedDigits repeats its steps until no more cells are filled,
 * and IsNotesValid tells it when a cell has no candidate or a unit has no place for a digit.
 */
#include "editor/generator/fill/pruning.h"

#include "analyser/pruning.h"
#include "solving/pruning.h"

namespace lanternfold::generator {
namespace {

using namespace solving;

void RemoveImpossibleNotesPalindrome(Board& board) {
  for (const CellList& line : board.Rules().Palindromes()) {
    for (int i = 0; i < line.Count(); ++i) {
      if (!board.IsOpen(line[i])) board.Keep(line[line.Count() - 1 - i], board.Options(line[i]));
    }
  }
}

void PlaceAndPrune(Board& board, CellIndex cell, int digit) {
  board.Place(cell, digit);
  RemoveImpossibleNotes(board);
}

bool ReachesEveryUnit(CellSet cells) {
  for (UnitKind kind : kUnitKinds) {
    for (Unit unit : UnitsOf(kind)) {
      if (!cells.Intersects(GetUnitPositions(unit))) return false;
    }
  }
  return true;
}

// A digit goes when it would leave a neighbour nothing, as a 5 does beside a cell with 4, 5 and 6.
void RemoveDigitsThatStarveNeighbors(Board& board) {
  for (CellIndex cell : board.OpenCells()) {
    const DigitSet notes = board.Notes(cell);
    // With only 4 and 5 left the range is 4 to 5, so both go. With 3 and 6 it is 5 to 4, which
    // holds no digit.
    board.Remove(NeighborSetOf(cell), DigitSet::Between(notes.Highest() - 1, notes.Lowest() + 1));
  }
}

void PlaceSingleCandidates(Board& board) {
  for (CellIndex cell : board.OpenCells()) {
    if (board.Notes(cell).IsSingle()) PlaceAndPrune(board, cell, board.Notes(cell).Lowest());
  }
}

void PlaceSinglePositions(Board& board, Unit unit) {
  DigitSet once;
  DigitSet twice;
  for (CellIndex cell : GetUnitPositions(unit) & board.OpenCells()) {
    // `twice` must read `once` before this cell joins it. Notes of 1 2, 2 3 and 2 put 2 in `twice`
    // and leave 1 and 3 with one place each.
    twice |= once & board.Notes(cell);
    once |= board.Notes(cell);
  }
  for (int digit : once - twice) {
    // An earlier placement in this loop may have taken the digit's last place, so it is looked up
    // again.
    if (const CellSet place = board.Places(digit, unit)) PlaceAndPrune(board, place.First(), digit);
  }
}

}  // namespace

Board GetDefaultNotes(const RuleTables& rules, const PE_PuzzleGrid& grid) {
  Board board(rules, grid);
  RemoveImpossibleNotes(board);
  return board;
}

void RemoveImpossibleNotes(Board& board) {
  const StyleRules& style = board.Style();
  if (style.nonConsecutive) RemoveImpossibleNotesNonConsecutive(board);
  if (style.thermo) analyser::RemoveImpossibleNotesThermometer(board);
  if (style.arrow) RemoveImpossibleNotesArrow(board);
  if (style.palindrome) RemoveImpossibleNotesPalindrome(board);
  if (style.renban) RemoveImpossibleNotesRenban(board, RenbanJoin::InOneWalk);
}

bool IsNotesValid(const Board& board) {
  if (board.PlacesOfAny(DigitSet::All()) != board.OpenCells()) return false;
  for (int digit : DigitSet::All()) {
    if (!ReachesEveryUnit(board.Places(digit) | board.CellsWith(digit))) return false;
  }
  return true;
}

bool PlaceForcedDigits(Board& board) {
  RemoveImpossibleNotes(board);
  for (CellSet openBefore; openBefore != board.OpenCells();) {
    openBefore = board.OpenCells();
    if (board.Style().nonConsecutive) RemoveDigitsThatStarveNeighbors(board);
    PlaceSingleCandidates(board);
    if (!IsNotesValid(board)) return false;
    // Units are searched only when single candidates have run out, and a digit placed there brings
    // another round with its own check.
    if (openBefore != board.OpenCells()) continue;
    for (UnitKind kind : kUnitKinds) {
      for (Unit unit : UnitsOf(kind)) PlaceSinglePositions(board, unit);
    }
  }
  return true;
}

}  // namespace lanternfold::generator
