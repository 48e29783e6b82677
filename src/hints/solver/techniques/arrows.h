#pragma once

#include "hints/solver/step.h"

// The totals that an arrow's shaft can reach, against its bulb. A cell that such a step leaves with
// one candidate is placed at once.
namespace lanternfold::hints {

// Tries each arrow; the step's cells are the bulb and then the shaft.
bool ArrowBulbHelper(solving::Board& board, Step& step);
bool ApplyArrowSumBulbMinMax(solving::Board& board, const Step& step, Hints* hints);
bool ApplyArrowBulbImpossibleSum(solving::Board& board, const Step& step, Hints* hints);

// Tries each shaft cell; the step's cells are the bulb, that cell and the rest of the shaft.
bool ArrowSumLineMinMaxHelper(solving::Board& board, Step& step);
bool ApplyArrowSumLineMinMax(solving::Board& board, const Step& step, Hints* hints);

}  // namespace lanternfold::hints
