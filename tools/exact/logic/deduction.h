#pragma once

#include <vector>

#include "exact/problem.h"

namespace lanternfold::exact {

inline constexpr int kHardest = 10;

enum class Technique {
  HiddenSingle,   // `digits` has one place in `unit`: `cell`.
  NakedSingle,    // `cell` has one candidate.
  Clue,           // `constraint` rules candidates out of its own cells.
  RequiredDigit,  // `constraint` must hold `digits`, which cells that see all its places cannot.
  LockedDigit,    // The same for the places of `digits` in `unit`.
  NakedSet,       // In `unit`, on `digits`.
  HiddenSet,      // In `unit`, on `digits`.
  Fish,           // On `digits`.
  YWing,          // Around `cell`.
  LookAhead,      // `digits` in `cell` would at once break `constraint` or crowd a digit out of
                  // `unit`.
};

// One move of a player who never guesses.
struct Step {
  Technique technique;
  int difficulty = 0;
  Mask digits = 0;
  int cell = -1;
  const Unit* unit = nullptr;
  const Constraint* constraint = nullptr;
  Masks candidates{};  // What is left after the step.
  Masks removed{};
  Mask crowdedOut = 0;  // By a look ahead.

  bool IsPlacement() const { return technique <= Technique::NakedSingle; }
};

// How far such a player gets. The steps point into the problem.
struct Deduction {
  std::vector<Step> steps;
  bool isComplete = false;
  CellSet filled;
  CellSet clear;  // Of fog.
};

// Takes the easiest step again and again, up to the difficulty `hardest`. Clues and givens count
// only once the fog has left them.
Deduction Deduce(const Problem& problem, int hardest = kHardest);

// From 1 to 10: the hardest step, and more when hard steps are many.
int DifficultyOf(const Deduction& deduction);

// The time that the steps themselves take a practised player.
int SecondsFor(const Deduction& deduction);

}  // namespace lanternfold::exact
