#pragma once

#include "hints/solver/step.h"

// The classic patterns that span several units: candidate and multiple lines, Y-Wings and fish.
namespace lanternfold::hints {

bool CandidateLineHelper(Board& board, Step& step);
bool ApplyCandidateLine(Board& board, const Step& step, Hints* hints);

bool MultipleLinesHelper(Board& board, Step& step);
bool ApplyMultipleLines(Board& board, const Step& step, Hints* hints);

bool YWingHelper(Board& board, Step& step);
bool ApplyYWing(Board& board, const Step& step, Hints* hints);

// X-Wing, Swordfish and Jellyfish: in `size` base lines a digit fits only `size` cross lines.
bool NWingHelper(Board& board, Step& step);
bool ApplyNWing(Board& board, const Step& step, Hints* hints);

}  // namespace lanternfold::hints
