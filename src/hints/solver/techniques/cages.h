#pragma once

#include "hints/solver/step.h"

// Killer cages: their combinations, and the rule of 45.
namespace lanternfold::hints {

// Tries each cage, named by its top-left cell.
bool KillerCageHelper(Board& board, Step& step);
bool ApplyKillerImpossibleCombination(Board& board, const Step& step, Hints* hints);
bool ApplyOverlappingKillerCandidateRestriction(Board& board, const Step& step, Hints* hints);

bool KillerImpossibleCombinationInUnitHelper(Board& board, Step& step);
bool ApplyKillerImpossibleCombinationInUnit(Board& board, const Step& step, Hints* hints);

// Tries each group of consecutive units as long as `step.numbers`, in order.
bool KillerUnitGroupHelper(Board& board, Step& step);
bool ApplyKillerInnies(Board& board, const Step& step, Hints* hints);
bool ApplyKillerOuties(Board& board, const Step& step, Hints* hints);

}  // namespace lanternfold::hints
