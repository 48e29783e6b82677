#pragma once

#include "hints/solver/step.h"

// Techniques that start from where a digit can still go, and remove what every choice rules out.
namespace lanternfold::hints {

// The size of a group that may have any number of cells.
inline constexpr int kAnyGroupSize = kGridSize;

// Tries each digit whose places in a unit number `step.size`: units in order, digits as first met.
// Every technique of the form "this digit is restricted to these cells" searches this way.
bool CandidateRestrictionHelper(solving::Board& board, Step& step);

bool ApplyCandidateRestriction(solving::Board& board, const Step& step, Hints* hints);
bool ApplyNonConsecutiveCandidateRestriction(solving::Board& board, const Step& step, Hints* hints);

bool NonConsectutiveSharedRestrictionHelper(solving::Board& board, Step& step);
bool ApplyNonConsectutiveSharedRestriction(solving::Board& board, const Step& step, Hints* hints);

bool PalindromeCandidateRestrictionHelper(solving::Board& board, Step& step);
bool ApplyPalindromeCandidateRestriction(solving::Board& board, const Step& step, Hints* hints);

}  // namespace lanternfold::hints
