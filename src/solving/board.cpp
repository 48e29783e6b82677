/*
 * Keeps the candidates twice, by cell in notes_ and by digit in places_, and the two must change
 * together. Placed digits are likewise held by cell and by digit, with open_ telling which cells
 * still have none.
 */
#include "solving/board.h"

#include "model/solver_grid/pe_puzzle_grid.h"

namespace lanternfold::solving {

Board::Board(const RuleTables& rules, const PE_PuzzleGrid& grid) : rules_(&rules) {
  places_.fill(CellSet::All());
  notes_.fill(DigitSet::All());
  Keep(CellSet::From(grid.evenCells), DigitSet::Even());
  Keep(CellSet::From(grid.oddCells), DigitSet::Odd());
  for (CellIndex cell : CellSet::All()) {
    // A given without a digit from 1 to 9 stays open.
    if (grid.givens[cell] && DigitSet::All().Contains(grid.cells[cell]))
      Place(cell, grid.cells[cell]);
  }
}

DigitSet Board::DigitsIn(CellSet cells) const {
  DigitSet digits;
  for (CellIndex cell : cells - open_) digits |= DigitSet::Of(digits_[cell]);
  return digits;
}

int Board::SumOfDigitsIn(CellSet cells) const {
  int sum = 0;
  // Repeats count here: two 5s add 10, while DigitsIn reports a single 5.
  for (CellIndex cell : cells - open_) sum += digits_[cell];
  return sum;
}

DigitSet Board::NotesIn(CellSet cells) const {
  DigitSet digits;
  for (CellIndex cell : cells& open_) digits |= notes_[cell];
  return digits;
}

CellSet Board::PlacesOfAny(DigitSet digits) const {
  CellSet cells;
  for (int digit : digits) cells |= Places(digit);
  return cells;
}

NumberList Board::DigitsAsMet(CellSet cells) const {
  NumberList order;
  DigitSet met;
  for (CellIndex cell : cells& open_) {
    // Leaving out the digits already met keeps the list within its nine slots. Cells with 2, 7 and
    // then 1, 2, 9 give 2, 7, 1, 9.
    order.AddAll(notes_[cell] - met);
    met |= notes_[cell];
  }
  return order;
}

DigitSet Board::Remove(CellSet cells, DigitSet digits) {
  DigitSet removed;
  for (CellIndex cell : cells& open_) removed |= Remove(cell, digits);
  return removed;
}

void Board::Place(CellIndex cell, int digit) {
  // Must come first: it takes the cell out of places_ for its remaining candidates, so the search
  // for losers below meets only other cells.
  Remove(cell, DigitSet::All());
  open_.Remove(cell);
  placed_[digit - 1].Add(cell);
  digits_[cell] = static_cast<std::uint8_t>(digit);

  const CellSet losers = Places(digit) & rules_->Sight(cell, digit);
  for (CellIndex loser : losers) notes_[loser] -= DigitSet::Of(digit);
  places_[digit - 1] -= losers;
}

}  // namespace lanternfold::solving
