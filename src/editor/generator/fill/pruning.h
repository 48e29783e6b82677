#pragma once

#include "solving/board.h"

// The notes of a grid that is being filled. A filled cell counts as known.
namespace lanternfold::generator {

solving::Board GetDefaultNotes(const solving::RuleTables& rules, const PE_PuzzleGrid& grid);

// One walk of each rule that binds the digits. Cage sums, dots and XV marks do not: they are read
// off the finished grid. Repeats within a cell's sight, a queen's diagonals included, go when a
// digit is placed.
void RemoveImpossibleNotes(solving::Board& board);

// Every open cell has a candidate, and every row, column and box can still hold every digit.
bool IsNotesValid(const solving::Board& board);

// Prunes, and places the digits that have no other cell or no rival, until there are none. False at
// a dead end.
bool PlaceForcedDigits(solving::Board& board);

}  // namespace lanternfold::generator
