#pragma once

#include <optional>

#include "solving/board.h"

// What follows when a digit must go in one of a few places.
namespace lanternfold::solving {

// The digits that exactly one of `cells` holds as a candidate.
inline DigitSet DigitsWithOnePlace(const Board& board, CellSet cells) {
  DigitSet once;
  DigitSet again;
  for (CellIndex cell : cells& board.OpenCells()) {
    again |= once & board.Notes(cell);
    once |= board.Notes(cell);
  }
  return once - again;
}

// The other cells that hold `digit` as a candidate and see every one of `places`.
inline CellSet RivalsOf(const Board& board, int digit, CellSet places) {
  return (board.Rules().SeenByAll(places, digit) & board.Places(digit)) - places;
}

// The cells that hold a digit consecutive with `digit` and are, or touch, every one of `places`.
CellSet ConsecutiveRivalsOf(const Board& board, int digit, CellSet places);

// A digit with only one partner across a mark forces that partner into one of a few cells.
struct ForcedPartner {
  int partner = 0;
  CellList connected;  // The cells of which one holds the partner; a cell may be named twice.
  CellList targets;    // The cells that lose it, in the sight order of the first connected cell.
};

// The first such case that removes something, when `mark` joins each of `places` to a neighbour.
std::optional<ForcedPartner> FindForcedPartner(const Board& board, int digit, CellSet places,
                                               Mark mark);

}  // namespace lanternfold::solving
