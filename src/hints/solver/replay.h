#pragma once

#include <span>

#include "hints/solver/step.h"

// Taking recorded steps again, each after the pruning that every pass begins with. `start` is the
// pruned board on which the search for the steps began.
namespace lanternfold::hints {

// Whether every step holds in turn, and a digit gets placed.
bool IsTechniqueListValid(const solving::Board& start, std::span<const Step> steps);

// One sentence for each step. A step that no longer holds is logged and passed over.
Hints GetHintsFromTechniques(const solving::Board& start, std::span<const Step> steps);

enum class ScanFrom { First, Last };

// Drops steps from a valid list until none can go. Each scan drops the first step it can and then
// begins anew, so the direction decides which of two sufficient steps survives.
void Minimise(const solving::Board& start, Steps& steps, ScanFrom direction);

}  // namespace lanternfold::hints
