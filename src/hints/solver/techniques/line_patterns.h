#pragma once

#include "hints/solver/step.h"

// The classic patterns that span several units: candidate and multiple lines, Y-Wings and fish.
namespace lanternfold::hints {

bool CandidateLineHelper(solving::Board& board, Step& step);
bool ApplyCandidateLine(solving::Board& board, const Step& step, Hints* hints);

bool MultipleLinesHelper(solving::Board& board, Step& step);
bool ApplyMultipleLines(solving::Board& board, const Step& step, Hints* hints);

bool YWingHelper(solving::Board& board, Step& step);
bool ApplyYWing(solving::Board& board, const Step& step, Hints* hints);

// X-Wing, Swordfish and Jellyfish: in `size` base lines a digit fits only `size` cross lines.
bool NWingHelper(solving::Board& board, Step& step);
bool ApplyNWing(solving::Board& board, const Step& step, Hints* hints);

}  // namespace lanternfold::hints
