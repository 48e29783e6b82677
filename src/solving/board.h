#pragma once

#include <array>
#include <cstdint>

#include "model/puzzle/cell_set.h"
#include "model/puzzle/digit_set.h"
#include "solving/geometry/short_list.h"
#include "solving/geometry/units.h"
#include "solving/rules/rule_tables.h"

namespace lanternfold::solving {

// A puzzle in mid-solve: the placed digits, and the candidate notes of the open cells, readable by
// cell and by digit. It knows nothing of the solution, so no technique can lean on it. Copies are
// cheap and share the rule tables, which must outlive them.
class Board {
 public:
  // The default notes: even and odd cells limited, and the known digits of `grid` placed.
  Board(const RuleTables& rules, const PE_PuzzleGrid& grid);

  const RuleTables& Rules() const { return *rules_; }
  const StyleRules& Style() const { return rules_->Style(); }

  CellSet OpenCells() const { return open_; }
  CellSet KnownCells() const { return ~open_; }
  bool IsOpen(CellIndex cell) const { return digits_[cell] == 0; }
  bool IsSolved() const { return !open_; }
  // The placed digit, or 0 in an open cell.
  int Digit(CellIndex cell) const { return digits_[cell]; }
  // The known cells that hold `digit`.
  CellSet CellsWith(int digit) const { return placed_[digit - 1]; }
  // The placed digits among `cells`, and their total.
  DigitSet DigitsIn(CellSet cells) const;
  int SumOfDigitsIn(CellSet cells) const;

  // The candidates of a cell; a known cell has none.
  DigitSet Notes(CellIndex cell) const { return notes_[cell]; }
  DigitSet NotesIn(CellSet cells) const;
  // The candidates of an open cell, or the digit of a known one.
  DigitSet Options(CellIndex cell) const {
    return IsOpen(cell) ? notes_[cell] : DigitSet::Of(digits_[cell]);
  }

  // The inverted notes: the cells that hold a digit as a candidate.
  CellSet Places(int digit) const { return places_[digit - 1]; }
  CellSet Places(int digit, Unit unit) const { return Places(digit) & GetUnitPositions(unit); }
  CellSet PlacesOfAny(DigitSet digits) const;
  // The candidates in order of first appearance: cell by cell, each cell's ascending.
  NumberList DigitsAsMet(CellSet cells) const;
  NumberList DigitsAsMet(Unit unit) const { return DigitsAsMet(GetUnitPositions(unit)); }

  // These four return the digits that went.
  DigitSet Remove(CellIndex cell, DigitSet digits) {
    const DigitSet removed = notes_[cell] & digits;
    for (int digit : removed) places_[digit - 1].Remove(cell);
    notes_[cell] -= removed;
    return removed;
  }
  DigitSet Remove(CellSet cells, DigitSet digits);
  DigitSet Keep(CellIndex cell, DigitSet digits) { return Remove(cell, ~digits); }
  DigitSet Keep(CellSet cells, DigitSet digits) { return Remove(cells, ~digits); }

  // Makes an open cell known, and takes its digit from the notes of every cell that it sees.
  void Place(CellIndex cell, int digit);

 private:
  const RuleTables* rules_;
  CellSet open_ = CellSet::All();
  std::array<CellSet, kGridSize> places_;
  std::array<CellSet, kGridSize> placed_;
  std::array<DigitSet, kCellCount> notes_;
  std::array<std::uint8_t, kCellCount> digits_{};
};

}  // namespace lanternfold::solving
