#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "solving/board.h"
#include "solving/sums.h"

namespace lanternfold::hints {

enum class StepKey : std::uint8_t {
  SinglePosition,
  NakedSingle,
  HiddenSet,
  NakedSet,
  CandidateLine,
  MultipleLines,
  YWing,
  NWing,
  CandidateRestriction,
  NonConsecutiveCandidateRestriction,
  NonConsecutiveSharedRestriction,
  ThermoMinMax,
  ArrowSumBulbMinMax,
  ArrowSumLineMinMax,
  ArrowBulbImpossibleSum,
  NonConsecutiveThermoMinMax,
  PalindromeCandidateRestriction,
  KillerImpossibleCombination,
  OverlappingKillerCandidateRestriction,
  KillerImpossibleCombinationInUnit,
  KillerInnies,
  KillerOuties,
  KropkiConnectionImpossibleNotes,
  KropkiNonConnectionImpossibleNotes,
  KropkiDoubleBlackConnection,
  KropkiDoubleWhiteConnection,
  KropkiConnectionCandidateInUnit,
  KropkiNonConnectionCandidateInUnit,
  KropkiNonConnectionCandidatesSet,
  XVConnectionImpossibleNotes,
  XVNonConnectionImpossibleNotes,
  XVConnectionCandidateInUnit,
  XVNonConnectionCandidateInUnit,
  DominoNonConnectionImpossibleNotes,
  DominoCandidatesMatchingRestrictions,
};

// The record of one step. It names the step completely, so that it can be tried again on another
// board. Each key uses only the fields of its text form (see step.cpp).
struct Step {
  StepKey key = StepKey::SinglePosition;
  solving::Unit unit;
  int size = 0;  // Of a set, a fish or a group; for innies and outies, the most cells allowed.
  int digit = 0;
  solving::Bound bound = solving::Bound::Min;
  solving::Mark mark = solving::Mark::Black;
  solving::NumberList
      numbers;  // The digits of a set, the boxes of a line pattern, or unit numbers.
  solving::NumberList lines;
  solving::CellList cells;

  bool operator==(const Step&) const = default;
};

using Steps = std::vector<Step>;
using Hints = std::vector<std::string>;

// Tests a step and takes it in one. When it holds on this board and changes something, it is
// carried out, its sentence is added to `hints` unless that is null, and the result is true.
// Otherwise nothing changes.
bool ApplyStep(solving::Board& board, const Step& step, Hints* hints = nullptr);

// The form in the debug log, such as "hiddenSet:row:3:2:1,6:31,37".
std::string ToString(const Step& step);

// How hard the step is for a person, from 1 to 10; -1 for a step that does not count.
float GetTechniqueDifficulty(const Step& step);

}  // namespace lanternfold::hints
