/*
 * Lists the solving techniques as rows of data and takes one step at a time from them. A row pairs
 * a search with a prototype step, so one search can serve rows that differ in key, unit kind, size
 * or bound. TakeFirstStep walks the rows from the top; a row gives up at once when the puzzle's
 * style lacks the rule it needs, and otherwise its search fills a copy of the prototype until a
 * step is applied. A successful search has already changed the board, so the walk ends there and
 * the next call starts again from the first row.
 */
#include "hints/solver/technique_list.h"

#include "hints/solver/techniques/arrows.h"
#include "hints/solver/techniques/cages.h"
#include "hints/solver/techniques/line_patterns.h"
#include "hints/solver/techniques/marked_edges.h"
#include "hints/solver/techniques/restrictions.h"
#include "hints/solver/techniques/singles_and_sets.h"
#include "hints/solver/techniques/thermometers.h"
#include "hints/solver/techniques/unmarked_edges.h"

namespace lanternfold::hints {

using namespace solving;

namespace {

using enum StepKey;
using enum UnitKind;

// Pointers to members rather than values: the table is built at compile time, before there is a
// puzzle, and TakeStep reads the flag from the board it is given.
constexpr auto kNonConsecutive = &StyleRules::nonConsecutive;
constexpr auto kThermo = &StyleRules::thermo;
constexpr auto kArrow = &StyleRules::arrow;
constexpr auto kKiller = &StyleRules::killer;
constexpr auto kPalindrome = &StyleRules::palindrome;
constexpr auto kKropki = &StyleRules::kropki;
constexpr auto kXVMarks = &StyleRules::xv;
// From here on the flags gate the NonConnection techniques, which reason from edges without a
// mark. Such an edge tells something only when all marks are shown, so kKropki or kXVMarks would
// not be enough for them.
constexpr auto kAllDots = &StyleRules::allDotsShown;
constexpr auto kAllXV = &StyleRules::allXVShown;
constexpr auto kAllDominoes = &StyleRules::negativeDominoes;

// The prototype holds what the steps of a row share; unit number, digits and cells are left to the
// search. The inner braces build a unit from its kind alone.
constexpr Technique Hidden(std::string_view name, UnitKind kind, int size) {
  return {name, HiddenSetsHelper, {HiddenSet, {kind}, size}};
}

constexpr Technique Naked(std::string_view name, UnitKind kind, int size) {
  return {name, NakedSetsHelper, {NakedSet, {kind}, size}};
}

// Listed for rows and columns at sizes 2, 3 and 4, which the technique names call XWing, Swordfish
// and Jellyfish.
constexpr Technique Fish(std::string_view name, UnitKind kind, int size) {
  return {name, NWingHelper, {NWing, {kind}, size}};
}

// Leaves `needs` null, so these rows run on every puzzle. Sizes 2 and 3 have rows of their own
// ahead of kAnyGroupSize, so that small groups are tried first.
constexpr Technique Restriction(std::string_view name, UnitKind kind, int size) {
  return {name, CandidateRestrictionHelper, {CandidateRestriction, {kind}, size}};
}

// Runs the same search as Restriction. The key in the prototype is what leads ApplyStep to another
// rule, and the last field limits these rows to nonconsecutive puzzles.
constexpr Technique Touching(std::string_view name, UnitKind kind, int size) {
  return {name,
          CandidateRestrictionHelper,
          {NonConsecutiveCandidateRestriction, {kind}, size},
          kNonConsecutive};
}

// A third use of CandidateRestrictionHelper, with the size fixed at 2. Key and flag are passed
// separately and have to agree: a NonConnection key goes with kAllDots or kAllXV, a Connection key
// with kKropki or kXVMarks.
constexpr Technique TwoPlaces(std::string_view name, UnitKind kind, StepKey key,
                              bool StyleRules::*needs) {
  return {name, CandidateRestrictionHelper, {key, {kind}, 2}, needs};
}

// The digits 1 to 9 of a unit add up to 45, so two rows make 90. `size` carries the most cells a
// step may involve. The unit holds only a kind, because a step can span several units, whose
// numbers go into `numbers`.
constexpr Technique RuleOf45(std::string_view name, UnitKind kind, StepKey key, int unitCount,
                             int maxCells) {
  // The group the search starts from, and the one place where unitCount is recorded: a count of 2
  // gives units 1 and 2. The search can learn the length of a group only from this list.
  const NumberList firstGroup = NumberList::From(DigitSet::AtMost(unitCount));
  return {name,
          KillerUnitGroupHelper,
          {.key = key, .unit = {kind}, .size = maxCells, .numbers = firstGroup},
          kKiller};
}

// The first row with a step wins, so moving a row can change which step is found. The order is not
// that of difficulty: NakedSingle at 2.5 comes before CandidateLineRow at 2. Innies and outies
// limited to one cell stand above the matching rows that allow nine; the limit is a maximum, so
// the later rows admit single cells too. Some searches serve several keys, such as
// KillerCageHelper and ArrowBulbHelper, so a row's key has to fit the fields that its search fills
// in.
constexpr Technique kTechniques[] = {
    {"HiddenSingleBox", HiddenSingleHelper, {SinglePosition, {Box}}},
    {"HiddenSingleRow", HiddenSingleHelper, {SinglePosition, {Row}}},
    {"HiddenSingleColumn", HiddenSingleHelper, {SinglePosition, {Column}}},
    {"NakedSingle", NakedSingleHelper, {NakedSingle}},
    RuleOf45("KillerInniesSingleRowSingleInnie", Row, KillerInnies, 1, 1),
    RuleOf45("KillerInniesSingleColumnSingleInnie", Column, KillerInnies, 1, 1),
    RuleOf45("KillerInniesSingleBoxSingleInnie", Box, KillerInnies, 1, 1),
    RuleOf45("KillerOutiesSingleRowSingleInnie", Row, KillerOuties, 1, 1),
    RuleOf45("KillerOutiesSingleColumnSingleInnie", Column, KillerOuties, 1, 1),
    RuleOf45("KillerOutiesSingleBoxSingleInnie", Box, KillerOuties, 1, 1),
    {"CandidateLineRow", CandidateLineHelper, {CandidateLine, {Row}}},
    {"CandidateLineColumn", CandidateLineHelper, {CandidateLine, {Column}}},
    RuleOf45("KillerInniesDoubleRowSingleInnie", Row, KillerInnies, 2, 1),
    RuleOf45("KillerInniesDoubleColumnSingleInnie", Column, KillerInnies, 2, 1),
    RuleOf45("KillerOutiesDoubleRowSingleInnie", Row, KillerOuties, 2, 1),
    RuleOf45("KillerOutiesDoubleColumnSingleInnie", Column, KillerOuties, 2, 1),
    Hidden("HiddenPairBox", Box, 2),
    Touching("NonConsecutiveCandidateRestrictionPairBox", Box, 2),
    Touching("NonConsecutiveCandidateRestrictionPairRow", Row, 2),
    Touching("NonConsecutiveCandidateRestrictionPairColumn", Column, 2),
    Naked("NakedPairBox", Box, 2),
    {"KropkiDoubleBlackConnection",
     KropkiDoubleConnectionHelper,
     {.key = KropkiDoubleBlackConnection, .mark = Mark::Black},
     kKropki},
    {"KropkiDoubleWhiteConnection",
     KropkiDoubleConnectionHelper,
     {.key = KropkiDoubleWhiteConnection, .mark = Mark::White},
     kKropki},
    {"MultipleLinesRow", MultipleLinesHelper, {MultipleLines, {Row}}},
    {"MultipleLinesColumn", MultipleLinesHelper, {MultipleLines, {Column}}},
    Restriction("CandidateRestrictionPairBox", Box, 2),
    Hidden("HiddenPairRow", Row, 2),
    Hidden("HiddenPairColumn", Column, 2),
    Naked("NakedPairRow", Row, 2),
    Naked("NakedPairColumn", Column, 2),
    TwoPlaces("KropkiConnectionCandidateRow", Row, KropkiConnectionCandidateInUnit, kKropki),
    TwoPlaces("KropkiConnectionCandidateColumn", Column, KropkiConnectionCandidateInUnit, kKropki),
    TwoPlaces("KropkiConnectionCandidateBox", Box, KropkiConnectionCandidateInUnit, kKropki),
    TwoPlaces("DominoXVConnectionCandidateRow", Row, XVConnectionCandidateInUnit, kXVMarks),
    TwoPlaces("DominoXVConnectionCandidateColumn", Column, XVConnectionCandidateInUnit, kXVMarks),
    TwoPlaces("DominoXVConnectionCandidateBox", Box, XVConnectionCandidateInUnit, kXVMarks),
    {"KropkiConnectionImpossibleNotes",
     KropkiConnectionImpossibleNotesHelper,
     {KropkiConnectionImpossibleNotes},
     kKropki},
    {"KropkiNonConnectionImpossibleNotes",
     KropkiNonConnectionImpossibleNotesHelper,
     {KropkiNonConnectionImpossibleNotes},
     kAllDots},
    {"DominoXVConnectionImpossibleNotes",
     DominoXVConnectionImpossibleNotesHelper,
     {XVConnectionImpossibleNotes},
     kXVMarks},
    {"DominoXVNonConnectionImpossibleNotes",
     DominoXVNonConnectionImpossibleNotesHelper,
     {XVNonConnectionImpossibleNotes},
     kAllXV},
    {"KillerImpossibleCombination", KillerCageHelper, {KillerImpossibleCombination}, kKiller},
    {"OverlappingKillerCandidateRestriction",
     KillerCageHelper,
     {OverlappingKillerCandidateRestriction},
     kKiller},
    {"KillerImpossibleCombinationInRow",
     KillerImpossibleCombinationInUnitHelper,
     {KillerImpossibleCombinationInUnit, {Row}},
     kKiller},
    {"KillerImpossibleCombinationInColumn",
     KillerImpossibleCombinationInUnitHelper,
     {KillerImpossibleCombinationInUnit, {Column}},
     kKiller},
    {"KillerImpossibleCombinationInBox",
     KillerImpossibleCombinationInUnitHelper,
     {KillerImpossibleCombinationInUnit, {Box}},
     kKiller},
    RuleOf45("KillerInniesSingleRowMultipleInnies", Row, KillerInnies, 1, 9),
    RuleOf45("KillerInniesSingleColumnMultipleInnies", Column, KillerInnies, 1, 9),
    RuleOf45("KillerInniesSingleBoxMultipleInnies", Box, KillerInnies, 1, 9),
    RuleOf45("KillerOutiesSingleRowMultipleInnies", Row, KillerOuties, 1, 9),
    RuleOf45("KillerOutiesSingleColumnMultipleInnies", Column, KillerOuties, 1, 9),
    RuleOf45("KillerOutiesSingleBoxMultipleInnies", Box, KillerOuties, 1, 9),
    RuleOf45("KillerInniesDoubleRowMultipleInnies", Row, KillerInnies, 2, 9),
    RuleOf45("KillerInniesDoubleColumnMultipleInnies", Column, KillerInnies, 2, 9),
    RuleOf45("KillerOutiesDoubleRowMultipleInnies", Row, KillerOuties, 2, 9),
    RuleOf45("KillerOutiesDoubleColumnMultipleInnies", Column, KillerOuties, 2, 9),
    RuleOf45("KillerInniesTripleRowMultipleInnies", Row, KillerInnies, 3, 9),
    RuleOf45("KillerInniesTripleColumnMultipleInnies", Column, KillerInnies, 3, 9),
    RuleOf45("KillerOutiesTripleRowMultipleInnies", Row, KillerOuties, 3, 9),
    RuleOf45("KillerOutiesTripleColumnMultipleInnies", Column, KillerOuties, 3, 9),
    Restriction("CandidateRestrictionPairRow", Row, 2),
    Restriction("CandidateRestrictionPairColumn", Column, 2),
    Touching("NonConsecutiveCandidateRestrictionTripleBox", Box, 3),
    Touching("NonConsecutiveCandidateRestrictionTripleRow", Row, 3),
    Touching("NonConsecutiveCandidateRestrictionTripleColumn", Column, 3),
    {"PalindromeCandidateRestrictionInBox",
     PalindromeCandidateRestrictionHelper,
     {PalindromeCandidateRestriction, {Box}},
     kPalindrome},
    {"PalindromeCandidateRestrictionInRow",
     PalindromeCandidateRestrictionHelper,
     {PalindromeCandidateRestriction, {Row}},
     kPalindrome},
    {"PalindromeCandidateRestrictionInColumn",
     PalindromeCandidateRestrictionHelper,
     {PalindromeCandidateRestriction, {Column}},
     kPalindrome},
    {"NonConsectutiveSharedRestriction",
     NonConsectutiveSharedRestrictionHelper,
     {NonConsecutiveSharedRestriction},
     kNonConsecutive},
    {"IncreasingThermosMin",
     ThermoMinMaxHelper,
     {.key = ThermoMinMax, .bound = Bound::Min},
     kThermo},
    {"IncreasingThermosMax",
     ThermoMinMaxHelper,
     {.key = ThermoMinMax, .bound = Bound::Max},
     kThermo},
    Hidden("HiddenTripleBox", Box, 3),
    Hidden("HiddenTripleRow", Row, 3),
    Hidden("HiddenTripleColumn", Column, 3),
    Naked("NakedTripleBox", Box, 3),
    Naked("NakedTripleRow", Row, 3),
    Naked("NakedTripleColumn", Column, 3),
    TwoPlaces("KropkiNonConnectionCandidateRow", Row, KropkiNonConnectionCandidateInUnit, kAllDots),
    TwoPlaces("KropkiNonConnectionCandidateColumn", Column, KropkiNonConnectionCandidateInUnit,
              kAllDots),
    TwoPlaces("KropkiNonConnectionCandidateBox", Box, KropkiNonConnectionCandidateInUnit, kAllDots),
    TwoPlaces("DominoXVNonConnectionCandidateRow", Row, XVNonConnectionCandidateInUnit, kAllXV),
    TwoPlaces("DominoXVNonConnectionCandidateColumn", Column, XVNonConnectionCandidateInUnit,
              kAllXV),
    TwoPlaces("DominoXVNonConnectionCandidateBox", Box, XVNonConnectionCandidateInUnit, kAllXV),
    {"DominoNonConnectionImpossibleNotes",
     DominoNonConnectionImpossibleNotesHelper,
     {DominoNonConnectionImpossibleNotes},
     kAllDominoes},
    RuleOf45("KillerInniesQuadRowMultipleInnies", Row, KillerInnies, 4, 9),
    RuleOf45("KillerInniesQuadColumnMultipleInnies", Column, KillerInnies, 4, 9),
    RuleOf45("KillerOutiesQuadRowMultipleInnies", Row, KillerOuties, 4, 9),
    RuleOf45("KillerOutiesQuadColumnMultipleInnies", Column, KillerOuties, 4, 9),
    Restriction("CandidateRestrictionTripleBox", Box, 3),
    Restriction("CandidateRestrictionTripleRow", Row, 3),
    Restriction("CandidateRestrictionTripleColumn", Column, 3),
    Touching("NonConsecutiveCandidateRestrictionSetBox", Box, kAnyGroupSize),
    {"YWing", YWingHelper, {YWing}},
    Fish("XWingRow", Row, 2),
    Fish("XWingColumn", Column, 2),
    Restriction("CandidateRestrictionSetBox", Box, kAnyGroupSize),
    Restriction("CandidateRestrictionSetRow", Row, kAnyGroupSize),
    Restriction("CandidateRestrictionSetColumn", Column, kAnyGroupSize),
    Hidden("HiddenQuadBox", Box, 4),
    Hidden("HiddenQuadRow", Row, 4),
    Hidden("HiddenQuadColumn", Column, 4),
    Naked("NakedQuadBox", Box, 4),
    Naked("NakedQuadRow", Row, 4),
    Naked("NakedQuadColumn", Column, 4),
    {"ArrowSumBulbMin", ArrowBulbHelper, {.key = ArrowSumBulbMinMax, .bound = Bound::Min}, kArrow},
    {"ArrowSumBulbMax", ArrowBulbHelper, {.key = ArrowSumBulbMinMax, .bound = Bound::Max}, kArrow},
    {"ArrowBulbImpossibleSum", ArrowBulbHelper, {ArrowBulbImpossibleSum}, kArrow},
    {"ArrowSumLineMin",
     ArrowSumLineMinMaxHelper,
     {.key = ArrowSumLineMinMax, .bound = Bound::Min},
     kArrow},
    {"ArrowSumLineMax",
     ArrowSumLineMinMaxHelper,
     {.key = ArrowSumLineMinMax, .bound = Bound::Max},
     kArrow},
    Fish("SwordfishRow", Row, 3),
    Fish("SwordfishColumn", Column, 3),
    Fish("JellyfishRow", Row, 4),
    Fish("JellyfishColumn", Column, 4),
    {"KropkiNonConnectionCandidatesSetBox",
     KropkiNonConnectionCandidatesSetHelper,
     {KropkiNonConnectionCandidatesSet, {Box}},
     kAllDots},
    {"KropkiNonConnectionCandidatesSetRow",
     KropkiNonConnectionCandidatesSetHelper,
     {KropkiNonConnectionCandidatesSet, {Row}},
     kAllDots},
    {"KropkiNonConnectionCandidatesSetColumn",
     KropkiNonConnectionCandidatesSetHelper,
     {KropkiNonConnectionCandidatesSet, {Column}},
     kAllDots},
    {"DominoCandidatesMatchingRestrictions",
     DominoCandidatesMatchingRestrictionsHelper,
     {DominoCandidatesMatchingRestrictions}},
};

}  // namespace

std::optional<Step> Technique::TakeStep(Board& board) const {
  // The null test has to come first, since reading through a null member pointer is undefined. The
  // arrow rows, for example, end here without a search when the style's arrow flag is off.
  if (needs != nullptr && !(board.Style().*needs)) return std::nullopt;
  // A copy, because the search overwrites fields while it tries candidates and the table is
  // constant. Each call thus begins from the same fields, such as units 1 and 2 for a group of
  // two.
  Step step = prototype;
  // After a failed search the copy may still hold a candidate that was refused, so it is dropped.
  if (!search(board, step)) return std::nullopt;
  // This step has already been carried out on `board`. The record serves to replay it on another
  // board, to log it or to grade it.
  return step;
}

std::span<const Technique> GetTechniques() { return kTechniques; }

// Takes at most one step per call and does no pruning, so a caller prunes before each call.
// Starting from the top each time means that a hidden single opened up by a naked quad is found
// before another quad.
std::optional<Step> TakeFirstStep(Board& board) {
  for (const Technique& technique : kTechniques) {
    // Returning at once matters: the board has changed, and going on to a later row could take a
    // second step that is missing from the result.
    if (auto step = technique.TakeStep(board)) return step;
  }
  // Refused candidates change nothing, so the board is as it was passed in.
  return std::nullopt;
}

}  // namespace lanternfold::hints
