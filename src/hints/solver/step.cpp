/*
 * Ties each step key to the function that tests and carries it out, its difficulty and its form in
 * the debug log, all in one constant table. Applying, printing and grading each find the row by
 * the numeric value of the key, so the table has to follow the order of the enum. No state is kept
 * between calls: what varies comes from the step record, and of the three only applying touches
 * the board.
 */
#include "hints/solver/step.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "hints/solver/techniques/arrows.h"
#include "hints/solver/techniques/cages.h"
#include "hints/solver/techniques/line_patterns.h"
#include "hints/solver/techniques/marked_edges.h"
#include "hints/solver/techniques/restrictions.h"
#include "hints/solver/techniques/singles_and_sets.h"
#include "hints/solver/techniques/thermometers.h"
#include "hints/solver/techniques/unmarked_edges.h"
#include "hints/solver/techniques/wording.h"
#include "support/text.h"

namespace lanternfold::hints {

using namespace solving;

namespace {

// Base difficulty for a step in a box or elsewhere, plus a surcharge by group size. With {3, 4,
// 1.25, 2.5}, a hidden pair in a row is 4, a triple in a row 5.25 and a quad in a box 5.5.
struct Difficulty {
  float inBox;
  float elsewhere;
  float extraForThree = 0;
  float extraForMore = 0;
};

// For keys where neither unit nor size matters: both bases are equal and the surcharges keep their
// default of zero.
constexpr Difficulty Always(float difficulty) { return {difficulty, difficulty}; }
// Stays -1 for innies and outies even when their size, a limit on cells, is 9, because the
// surcharge for that size is zero.
constexpr Difficulty kNotCounted = Always(-1);

// One row of the table. The function gets the whole step, and its last argument is null whenever
// ApplyStep is called without hints, as in a trial replay.
struct StepKind {
  StepKey key;
  bool (*apply)(Board&, const Step&, Hints*);
  Difficulty difficulty;
  // Text in braces is a placeholder for ToString; the rest is printed as it stands. A new
  // placeholder needs an entry in the field list there, or it reaches the log unfilled.
  std::string_view textForm;
};

using enum StepKey;

// clang-format off
constexpr StepKind kStepKinds[] = {
    {SinglePosition, ApplyHiddenSingle, {1, 2},
     "singlePosition:{kind}:{digit}:{row}:{column}"},
    {NakedSingle, ApplyNakedSingle, Always(2.5),
     "nakedSingle:{digit}:{row}:{column}"},
    {HiddenSet, ApplyHiddenSet, {3, 4, 1.25, 2.5},
     "hiddenSet:{kind}:{unit}:{size}:{numbers}:{cells}"},
    {NakedSet, ApplyNakedSet, {4, 5, 1.25, 2.5},
     "nakedSet:{kind}:{unit}:{size}:{numbers}:{cells}"},
    {CandidateLine, ApplyCandidateLine, Always(2),
     "candidateLine:{kind}:{digit}:{box fields}:{line fields}"},
    {MultipleLines, ApplyMultipleLines, Always(5.5),
     "multipleLines:{kind}:{digit}:{box fields}:{line fields}"},
    {YWing, ApplyYWing, Always(7),
     "ywing:{cell fields}"},
    {NWing, ApplyNWing, {5.5, 5.5, 2.5, 4.5},
     "nwing:{digit}:{kind}:{size}:{numbers}"},
    {CandidateRestriction, ApplyCandidateRestriction, {4, 5.5, 1.5, 3},
     "candidateRestriction:{kind}:{unit}:{size}:{digit}:{cells}"},
    {NonConsecutiveCandidateRestriction, ApplyNonConsecutiveCandidateRestriction, {4, 5.5},
     "nonConsecutiveCandidateRestriction:{kind}:{unit}:{size}:{digit}:{cells}"},
    {NonConsecutiveSharedRestriction, ApplyNonConsectutiveSharedRestriction, Always(3.5),
     "nonConsecutiveSharedRestriction:{cells}"},
    {ThermoMinMax, ApplyThermoMinMax, Always(2.5),
     "thermoMinMax:{bound}:{cells}"},
    {ArrowSumBulbMinMax, ApplyArrowSumBulbMinMax, Always(4),
     "arrowSumBulbMinMax:{bound}:{cells}"},
    {ArrowSumLineMinMax, ApplyArrowSumLineMinMax, Always(5),
     "arrowSumLineMinMax:{bound}:{two cell fields and the rest}"},
    {ArrowBulbImpossibleSum, ApplyArrowBulbImpossibleSum, Always(5.5),
     "arrowBulbImpossibleSum:{cells}"},
    {NonConsecutiveThermoMinMax, ApplyNonConsecutiveThermoMinMax, Always(4),
     "nonConsecutiveThermoMinMax:{bound}:{cell fields}"},
    {PalindromeCandidateRestriction, ApplyPalindromeCandidateRestriction, Always(5),
     "palindromeCandidateRestriction:{kind}:{unit}:{digit}"},
    {KillerImpossibleCombination, ApplyKillerImpossibleCombination, Always(4),
     "killerImpossibleCombination:{cells}"},
    {OverlappingKillerCandidateRestriction, ApplyOverlappingKillerCandidateRestriction, Always(4),
     "overlappingKillerCandidateRestriction:{cells}"},
    {KillerImpossibleCombinationInUnit, ApplyKillerImpossibleCombinationInUnit, Always(4),
     "killerImpossibleCombinationInUnit:{kind}:{unit}:{digit}"},
    {KillerInnies, ApplyKillerInnies, kNotCounted,
     "killerInnies:{kind}:{numbers}:{size}"},
    {KillerOuties, ApplyKillerOuties, kNotCounted,
     "killerOuties:{kind}:{numbers}:{size}"},
    {KropkiConnectionImpossibleNotes, ApplyConnectionImpossibleNotes, Always(3),
     "kropkiConnectionImpossibleNotes:{mark}:{cell fields}"},
    {KropkiNonConnectionImpossibleNotes, ApplyKropkiNonConnectionImpossibleNotes, Always(4),
     "kropkiNonConnectionImpossibleNotes:{mark}:{cell fields}"},
    {KropkiDoubleBlackConnection, ApplyKropkiDoubleBlackConnection, Always(1.5),
     "kropkiDoubleBlackConnection:{cell fields}"},
    {KropkiDoubleWhiteConnection, ApplyKropkiDoubleWhiteConnection, Always(1.5),
     "kropkiDoubleWhiteConnection:{cell fields}"},
    {KropkiConnectionCandidateInUnit, ApplyKropkiConnectionCandidateInUnit, {3, 3.5},
     "kropkiConnectionCandidateInUnit:{kind}:{unit}:{digit}:{cell fields}"},
    {KropkiNonConnectionCandidateInUnit, ApplyKropkiNonConnectionCandidateInUnit, {3, 3.5},
     "kropkiNonConnectionCandidateInUnit:{kind}:{unit}:{digit}:{cell fields}"},
    {KropkiNonConnectionCandidatesSet, ApplyKropkiNonConnectionCandidatesSet, Always(6),
     "kropkiNonConnectionCandidatesSet:{mark}:{kind}:{unit}:{digit}"},
    {XVConnectionImpossibleNotes, ApplyConnectionImpossibleNotes, Always(3),
     "xvConnectionImpossibleNotes:{mark}:{cell fields}"},
    {XVNonConnectionImpossibleNotes, ApplyDominoXVNonConnectionImpossibleNotes, Always(4),
     "xvNonConnectionImpossibleNotes:{mark}:{cell fields}"},
    {XVConnectionCandidateInUnit, ApplyDominoXVConnectionCandidateInUnit, {3, 3.5},
     "xvConnectionCandidateInUnit:{kind}:{unit}:{digit}:{cell fields}"},
    {XVNonConnectionCandidateInUnit, ApplyDominoXVNonConnectionCandidateInUnit, {3, 3.5},
     "xvNonConnectionCandidateInUnit:{kind}:{unit}:{digit}:{cell fields}"},
    {DominoNonConnectionImpossibleNotes, ApplyDominoNonConnectionImpossibleNotes, Always(5),
     "dominoNonConnectionImpossibleNotes:{cell fields}"},
    {DominoCandidatesMatchingRestrictions, ApplyDominoCandidatesMatchingRestrictions, Always(6),
     "dominoCandidatesMatchingRestrictions:{kind}:{unit}:{mark}:{digit}"},
};
// clang-format on

static_assert(std::size(kStepKinds) == static_cast<int>(DominoCandidatesMatchingRestrictions) + 1);
// Comparing neighbours catches swapped rows, and the size check above catches a missing one. A new
// key needs its row at the same position as in the enum: CandidateLine has the value 4 and sits in
// the fifth row.
static_assert(std::ranges::is_sorted(kStepKinds, {}, &StepKind::key), "indexed by key");

const StepKind& KindOf(const Step& step) { return kStepKinds[static_cast<int>(step.key)]; }

std::string NumbersText(const NumberList& numbers, std::string_view separator) {
  return Join(numbers, separator, [](int number) { return std::to_string(number); });
}

// Each cell becomes its row followed directly by its column, so 37 is row 3, column 7.
std::string CellsText(const CellList& cells, std::string_view separator) {
  return Join(cells, separator,
              [](CellIndex cell) { return Sentence(RowOf(cell), ColumnOf(cell)); });
}

}  // namespace

bool ApplyStep(Board& board, const Step& step, Hints* hints) {
  return KindOf(step).apply(board, step, hints);
}

std::string ToString(const Step& step) {
  const CellList& cells = step.cells;
  // The braces belong to the keys, so replacing {cells} cannot touch {cell fields}. Some entries
  // give the same list with another separator: {numbers} and {box fields} both print step.numbers,
  // as "1,6" and "1:6".
  const std::pair<std::string_view, std::string> fields[] = {
      {"{kind}", Sentence(step.unit.kind)},
      {"{unit}", Sentence(step.unit.number)},
      {"{size}", Sentence(step.size)},
      {"{digit}", Sentence(step.digit)},
      {"{bound}", ToLower(BoundTitle(step.bound))},
      {"{mark}", ToLower(MarkTitle(step.mark))},
      {"{numbers}", NumbersText(step.numbers, ",")},
      {"{box fields}", NumbersText(step.numbers, ":")},
      {"{line fields}", NumbersText(step.lines, ":")},
      {"{row}", Sentence(RowOf(cells[0]))},
      {"{column}", Sentence(ColumnOf(cells[0]))},
      {"{cells}", CellsText(cells, ",")},
      {"{cell fields}", CellsText(cells, ":")},
      {"{two cell fields and the rest}", CellsText({cells[0], cells[1]}, ":") + ":" +
                                             CellsText(cells.WithoutIndex(0).WithoutIndex(0), ",")},
  };
  std::string text(KindOf(step).textForm);
  // For a hidden pair of 1 and 6 in row 3, {kind} becomes row, {unit} 3, {size} 2, {numbers} 1,6
  // and {cells} 31,37. A placeholder that the form lacks replaces nothing.
  for (const auto& [placeholder, value] : fields) text = ReplaceAll(text, placeholder, value);
  return text;
}

float GetTechniqueDifficulty(const Step& step) {
  const Difficulty& difficulty = KindOf(step).difficulty;
  // Keys whose steps name no unit have two equal bases, so the kind makes no difference to them.
  const float base = step.unit.kind == UnitKind::Box ? difficulty.inBox : difficulty.elsewhere;
  // Covers pairs, and also steps that leave the size at 0.
  if (step.size <= 2) return base;
  // Sizes above three share one surcharge: a fish of size 3 comes to 5.5 + 2.5 = 8, one of size 4
  // to 5.5 + 4.5 = 10.
  return base + (step.size == 3 ? difficulty.extraForThree : difficulty.extraForMore);
}

}  // namespace lanternfold::hints
