/*
 * Declares functions in pairs: the Helper may change the step it is given, while the matching
 * Apply takes that step as const, along with the board and a pointer for hints.
 */
#pragma once

#include "hints/solver/step.h"

// Hidden and naked singles, pairs, triples and quads.
namespace lanternfold::hints {

bool HiddenSingleHelper(solving::Board& board, Step& step);
bool ApplyHiddenSingle(solving::Board& board, const Step& step, Hints* hints);

bool NakedSingleHelper(solving::Board& board, Step& step);
bool ApplyNakedSingle(solving::Board& board, const Step& step, Hints* hints);

bool HiddenSetsHelper(solving::Board& board, Step& step);
bool ApplyHiddenSet(solving::Board& board, const Step& step, Hints* hints);

bool NakedSetsHelper(solving::Board& board, Step& step);
bool ApplyNakedSet(solving::Board& board, const Step& step, Hints* hints);

}  // namespace lanternfold::hints
