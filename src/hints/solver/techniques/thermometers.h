#pragma once

#include "hints/solver/step.h"

// A cell's smallest candidate bounds the next cell of a thermometer (Min); its largest bounds the
// one before (Max).
namespace lanternfold::hints {

// One step carries the bound along the whole thermometer.
bool ThermoMinMaxHelper(solving::Board& board, Step& step);
bool ApplyThermoMinMax(solving::Board& board, const Step& step, Hints* hints);

// One step for a single pair of neighbours in a non-consecutive puzzle. The technique list leaves
// it out, since the step above covers every such pair.
bool NonConsecutiveThermoMinMaxHelper(solving::Board& board, Step& step);
bool ApplyNonConsecutiveThermoMinMax(solving::Board& board, const Step& step, Hints* hints);

}  // namespace lanternfold::hints
