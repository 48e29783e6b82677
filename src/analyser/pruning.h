#pragma once

#include "analyser/solve_state.h"

namespace lanternfold::analyser {

// The direct consequences of the variant rules, which cost nothing in the grade. It runs once
// before each step and not to a fixed point: grades depend on what it leaves to the techniques.
// Repeats within a cell's sight, a queen's diagonals included, go when a digit is placed.
void RemoveImpossibleNotes(solving::Board& board, const Gates& gates);

// A known digit only bounds the other cells by itself. Leaving room for the cells in between is the
// work of the Increasing Lines techniques.
void RemoveImpossibleNotesThermometer(solving::Board& board);

}  // namespace lanternfold::analyser
