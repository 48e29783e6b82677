#pragma once

#include "analyser/solve_state.h"
#include "solving/sums.h"
#include "solving/wording.h"

// The searches behind the catalogue. With its arguments bound, each is a Technique. Which of
// several steps a search finds first is part of the grade: units go in number order, their cells in
// reading order, and their digits in order of first appearance unless something else is said.
namespace lanternfold::analyser {

// A size limit that every unit meets.
inline constexpr int kAnySize = kGridSize;
// As `onlyDigit`: the search looks at all digits.
inline constexpr int kAnyDigit = 0;

// "Box", "Row" or "Column".
inline std::string UnitTitle(solving::UnitKind kind) {
  return solving::CapitalizeString(solving::UnitWord(kind));
}

// singles.cpp

// A digit, lowest first, has one place left in a unit.
bool SinglePosition(SolveState& state, solving::UnitKind kind, int onlyDigit);
// A cell has one candidate left, in a unit with at most `maxSetSize` open cells.
bool SingleCandidate(SolveState& state, solving::UnitKind kind, int maxSetSize);

// sets.cpp

// `setSize` digits fit only `setSize` cells of a unit.
bool HiddenSets(SolveState& state, solving::UnitKind kind, int setSize);
// `setSize` cells of a unit hold only `setSize` digits. Cells with more candidates than that are
// left alone, even when they hold one of the digits.
bool NakedSets(SolveState& state, solving::UnitKind kind, int setSize);

// restrictions.cpp

// A digit has at most `maxSetSize` places in a unit, and leaves the cells that see them all.
bool NoteRestriction(SolveState& state, solving::UnitKind kind, int maxSetSize, int onlyDigit);
bool CandidateLines(SolveState& state, solving::UnitKind lineKind);
bool MultipleLines(SolveState& state, solving::UnitKind lineKind);

// wings.cpp

bool XWing(SolveState& state, solving::UnitKind baseKind);
bool Swordfish(SolveState& state, solving::UnitKind baseKind);
bool YWing(SolveState& state);

// non_consecutive.cpp

// A cell that is or touches each of a digit's places in a unit cannot be consecutive with it.
bool NoteNonConsecutive(SolveState& state, solving::UnitKind kind, int maxSetSize);
// All candidates of a cell forbid the same digit in its neighbours.
bool NonConsecutiveSharedRestriction(SolveState& state);

// lines.cpp

// Raises the floor (Min) or lowers the ceiling (Max) of a cell from its open neighbour.
bool ThermoIncreasingLines(SolveState& state, solving::Bound bound);
bool ArrowMinMaxBulbSum(SolveState& state);
bool ArrowMinMaxLineSum(SolveState& state);
bool ArrowBulbImpossibleSum(SolveState& state);
// Raises the floor (Min) or lowers the ceiling (Max) of a cell from what the other lines can total.
bool EqualSumLines(SolveState& state, solving::Bound bound);

// cages.cpp

// A digit that no cell of a cage can hold rules out the combinations that need it.
bool RemoveImpossibleKillerCombinations(SolveState& state);
// A cage that holds all places of a digit in a unit needs that digit.
bool RemoveImpossibleKillerCombinationsFromUnitCandidates(SolveState& state,
                                                          solving::UnitKind kind);
// The digits that a cage needs leave the cells that see all its open cells.
bool OverlappingKillerCandidateRestriction(SolveState& state);
// The rule of 45 over `numUnits` adjacent units, when it leaves at most `maxCells` open cells.
bool KillerInnies(SolveState& state, solving::UnitKind kind, int numUnits, int maxCells);
bool KillerOuties(SolveState& state, solving::UnitKind kind, int numUnits, int maxCells);

// connections.cpp: two open neighbours, and the mark or the absence of a mark between them

bool ConnectionImpossibleNotes(SolveState& state, solving::Mark mark);
// `mark` is a dot.
bool KropkiNonConnectionImpossibleNotes(SolveState& state, solving::Mark mark);
// `mark` is X or V.
bool DominoXVNonConnectionImpossibleNotes(SolveState& state, solving::Mark mark);
// All missing marks taken together.
bool DominoNonConnectionImpossibleNotes(SolveState& state);

// connections_in_units.cpp

// A digit's two places in a unit are neighbours, so the edge between them limits both.
bool ConnectionCandidateInUnit(SolveState& state, solving::UnitKind kind, solving::Mark mark);
bool KropkiNonConnectionCandidateInUnit(SolveState& state, solving::UnitKind kind);
bool DominoXVNonConnectionCandidateInUnit(SolveState& state, solving::UnitKind kind);
// `mark` joins every place of a digit to a cell that would have to hold its only partner.
bool DominoCandidatesMatchingRestriction(SolveState& state, solving::UnitKind kind,
                                         solving::Mark mark);

}  // namespace lanternfold::analyser
