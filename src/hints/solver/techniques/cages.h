#pragma once

#include "hints/solver/step.h"

// Killer cages: their combinations, and the rule of 45.
namespace lanternfold::hints {

// Tries each cage, named by its top-left cell.
bool KillerCageHelper(solving::Board& board, Step& step);
bool ApplyKillerImpossibleCombination(solving::Board& board, const Step& step, Hints* hints);
bool ApplyOverlappingKillerCandidateRestriction(solving::Board& board, const Step& step,
                                                Hints* hints);

bool KillerImpossibleCombinationInUnitHelper(solving::Board& board, Step& step);
bool ApplyKillerImpossibleCombinationInUnit(solving::Board& board, const Step& step, Hints* hints);

// Tries each group of consecutive units as long as `step.numbers`, in order.
bool KillerUnitGroupHelper(solving::Board& board, Step& step);
bool ApplyKillerInnies(solving::Board& board, const Step& step, Hints* hints);
bool ApplyKillerOuties(solving::Board& board, const Step& step, Hints* hints);

}  // namespace lanternfold::hints
