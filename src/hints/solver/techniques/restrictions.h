#pragma once

#include "hints/solver/step.h"

// Techniques that start from where a digit can still go, and remove what every choice rules out.
namespace lanternfold::hints {

// The size of a group that may have any number of cells.
inline constexpr int kAnyGroupSize = kGridSize;

// Tries each digit whose places in a unit number `step.size`: units in order, digits as first met.
// Every technique of the form "this digit is restricted to these cells" searches this way.
bool CandidateRestrictionHelper(Board& board, Step& step);

bool ApplyCandidateRestriction(Board& board, const Step& step, Hints* hints);
bool ApplyNonConsecutiveCandidateRestriction(Board& board, const Step& step, Hints* hints);

bool NonConsectutiveSharedRestrictionHelper(Board& board, Step& step);
bool ApplyNonConsectutiveSharedRestriction(Board& board, const Step& step, Hints* hints);

bool PalindromeCandidateRestrictionHelper(Board& board, Step& step);
bool ApplyPalindromeCandidateRestriction(Board& board, const Step& step, Hints* hints);

}  // namespace lanternfold::hints
