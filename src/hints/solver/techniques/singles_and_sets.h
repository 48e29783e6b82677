#pragma once

#include "hints/solver/step.h"

// Hidden and naked singles, pairs, triples and quads.
namespace lanternfold::hints {

bool HiddenSingleHelper(Board& board, Step& step);
bool ApplyHiddenSingle(Board& board, const Step& step, Hints* hints);

bool NakedSingleHelper(Board& board, Step& step);
bool ApplyNakedSingle(Board& board, const Step& step, Hints* hints);

bool HiddenSetsHelper(Board& board, Step& step);
bool ApplyHiddenSet(Board& board, const Step& step, Hints* hints);

bool NakedSetsHelper(Board& board, Step& step);
bool ApplyNakedSet(Board& board, const Step& step, Hints* hints);

}  // namespace lanternfold::hints
