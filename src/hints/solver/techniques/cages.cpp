/*
 * Turns the known totals of killer cages, and of the cells left over when cages are set against
 * whole units, into placements and candidate removals. A helper fills in the part of the step that
 * varies and hands it to ApplyStep until one attempt succeeds; the matching Apply function then
 * rebuilds its deduction from the step and the board alone. Apply functions return false when the
 * board gives them nothing to change, which sends the helper on to its next choice. The board is
 * changed before the hint is worded, and a null `hints` asks for the change without the words.
 */
#include "hints/solver/techniques/cages.h"

#include "hints/solver/techniques/wording.h"
#include "solving/patterns/cages.h"
#include "solving/patterns/innies_outies.h"
#include "support/debug_log.h"
#include "support/text.h"

namespace lanternfold::hints {

using namespace solving;

namespace {

// Gives null for a cage with a hidden sum as well as for no cage, so callers need a single test
// before they reason from the total.
const CageRule* ShownCageOf(const Board& board, const Step& step) {
  const CageRule* cage = board.Rules().CageAt(step.cells[0]);
  return cage != nullptr && cage->sumShown ? cage : nullptr;
}

// "2/8, 1/9".
std::string CombinationsText(const Combinations& combinations) {
  return Join(combinations, ", ", GetNumbersString);
}

// "1/2 as possibilities from the cells in the cage.".
std::string RemovedFromCage(DigitSet removed) {
  return Sentence(removed, removed.IsSingle() ? " as a possibility" : " as possibilities",
                  " from the cells in the cage.");
}

// The combinations that `missing` digits rule out and that explain a `removed` digit, grouped by
// the missing digit to blame.
Combinations RuledOutBy(DigitSet missing, const Combinations& combinations, DigitSet removed) {
  // Each combination is listed once, under the first missing digit that it contains, because it
  // leaves `rest` as soon as it is blamed. For a three-cell cage of 12 with 1 and 2 missing and 7
  // and 9 removed, `rest` starts as 1/2/9, 1/4/7 and 2/3/7. Digit 1 takes the first two, and digit
  // 2 is left with 2/3/7.
  Combinations ruledOut;
  Combinations rest = combinations.WithAnyOf(removed);
  for (int digit : missing) {
    for (DigitSet combination : rest.WithAnyOf({digit})) ruledOut.Add(combination);
    rest = rest.WithNoneOf({digit});
  }
  return ruledOut;
}

// The number in `step.unit` is not used here. The group starts at the first of the step's numbers
// and is as long as their count, so 3 and 4 mean the two units from 3 on; the numbers must
// therefore be consecutive and ascending.
UnitGroup GroupOf(const Step& step) {
  return {{step.unit.kind, step.numbers[0]}, step.numbers.Count()};
}

// Places a lone innie or outie, or keeps in several only the digits that can make their sum.
bool SettleRemainder(Board& board, const Step& step, Hints* hints, std::string_view noun,
                     const Remainder& remainder, DigitSet excluded) {
  const bool alone = remainder.cells.Count() == 1;
  DigitSet removed;
  if (alone) {
    // With a single cell left over, the remaining sum is the digit itself.
    board.Place(remainder.cells[0], remainder.sum);
  } else {
    // An excluded digit takes its whole combination with it, not just itself. Two cells that sum
    // to 10 can be 1/9, 2/8, 3/7 or 4/6, so 5 goes; if 3 is excluded, 3/7 drops out and 7 goes as
    // well.
    const Combinations fitting =
        GetPossibleKillerCombinations(remainder.sum, remainder.cells.Count()).WithNoneOf(excluded);
    removed = board.Keep(CellSet::From(remainder.cells), fitting.GetPossibleNumbers());
    if (!removed) return false;
    DebugLog(fitting.GetPossibleNumbers().Count(), ", ", fitting.Count(), ", ", remainder.sum, ", ",
             remainder.cells.Count(), ", ", excluded.Count(), ", ", GetNumbersString(excluded));
  }
  if (hints == nullptr) return true;

  const UnitGroup group = GroupOf(step);
  const bool several = group.count > 1;
  const std::string opening =
      Sentence("Killer ", CapitalizeString(noun), " (", step.unit.kind, "): ", step.unit.kind,
               several ? "s " : " ", group.Numbers(), several ? " have " : " has ");
  if (alone) {
    return Say(hints, opening, "an ", noun, " at ", remainder.cells, " which must be ",
               remainder.sum, ".");
  }
  return Say(hints, opening, noun, "s at ", remainder.cells, " which must sum to ", remainder.sum,
             ", therefore the ", noun, "s cannot contain ", removed, ".");
}

}  // namespace

// Only the top-left cell goes into the step, and the Apply functions look the cage up again from
// it.
bool KillerCageHelper(Board& board, Step& step) {
  for (const CageRule& cage : board.Rules().Cages()) {
    step.cells = {cage.TopLeft()};
    if (ApplyStep(board, step)) return true;
  }
  return false;
}

bool ApplyKillerImpossibleCombination(Board& board, const Step& step, Hints* hints) {
  const CageRule* cage = ShownCageOf(board, step);
  if (cage == nullptr) return false;
  const CageNarrowing narrowing = NarrowCage(board, *cage);
  if (!narrowing.missing) return false;
  // A digit stays only if some combination that is still possible contains it. When the cells hold
  // no other digits, the step counts as no progress.
  const DigitSet removed = board.Keep(cage->cellSet, narrowing.remaining.GetPossibleNumbers());
  if (!removed) return false;
  if (hints == nullptr) return true;

  // Needed for the wording alone: it picks the combinations that account for the digits just
  // removed. The message then blames only those missing digits that occur in them, so a missing
  // digit with no part in the removal is not mentioned.
  const Combinations ruledOut =
      RuledOutBy(narrowing.missing, CombinationsWithPlacedDigits(board, *cage), removed);
  return Say(hints, "Impossible Killer Combinations: none of the cells in the cage at ",
             Named(cage->TopLeft()), " can be ", narrowing.missing & ruledOut.GetPossibleNumbers(),
             " which means the cage cannot be ", CombinationsText(ruledOut), " removing ",
             RemovedFromCage(removed));
}

bool ApplyOverlappingKillerCandidateRestriction(Board& board, const Step& step, Hints* hints) {
  const CageRule* cage = ShownCageOf(board, step);
  if (cage == nullptr) return false;
  const CageOverlap overlap = FindCageOverlap(board, *cage);
  // A digit found in all the combinations must be somewhere in the cage: a two-cell cage of 3 can
  // only be 1/2, so it is sure to hold both. The message names all of the overlap's digits, even
  // one that the targets no longer had as a candidate.
  if (!board.Remove(CellSet::From(overlap.targets), overlap.digits)) return false;
  return Say(hints,
             "Overlapping Killer Candidate Restriction: all possible combinations in the cage at ",
             Named(cage->TopLeft()), " contain ", overlap.digits, " removing ",
             overlap.digits.IsSingle() ? "it" : "them", AsCandidates(overlap.digits), " from ",
             overlap.targets, ".");
}

// Of the step's unit only the kind is an input; its number and the step's digit are overwritten on
// each attempt.
bool KillerImpossibleCombinationInUnitHelper(Board& board, Step& step) {
  for (Unit unit : UnitsOf(step.unit.kind)) {
    step.unit = unit;
    for (int digit : board.DigitsAsMet(unit)) {
      step.digit = digit;
      if (ApplyStep(board, step)) return true;
    }
  }
  return false;
}

bool ApplyKillerImpossibleCombinationInUnit(Board& board, const Step& step, Hints* hints) {
  const CageRule* cage = CageConfining(board, step.digit, step.unit);
  if (cage == nullptr) return false;
  const Combinations combinations = CombinationsWithPlacedDigits(board, *cage);
  const Combinations without = combinations.WithNoneOf({step.digit});
  // If no combination lacks the digit, knowing that the cage must contain it rules nothing out.
  if (without.IsEmpty()) return false;
  // Say 9 is confined to a two-cell cage of 10. Then 2/8, 3/7 and 4/6 lack it and fall away, and
  // the cells keep only the digits of 1/9.
  const DigitSet removed =
      board.Keep(cage->cellSet, combinations.WithAllOf({step.digit}).GetPossibleNumbers());
  if (!removed) return false;
  return !hints || Say(hints, "Impossible Killer Combinations:  all candidates for ", step.digit,
                       " in ", step.unit, " are within the cage at ", Named(cage->TopLeft()),
                       " which means the cage must contain ", step.digit, " and cannot be ",
                       CombinationsText(without), " which removes ", RemovedFromCage(removed));
}

bool KillerUnitGroupHelper(Board& board, Step& step) {
  // Only the length of the incoming numbers matters. It is read before the loop because each pass
  // replaces them with a new run of the same length.
  const int count = step.numbers.Count();
  for (int first = 1; first <= UnitGroup::LastStart(count); ++first) {
    step.numbers = NumberList::From(UnitGroup{{step.unit.kind, first}, count}.Numbers());
    if (ApplyStep(board, step)) return true;
  }
  return false;
}

bool ApplyKillerInnies(Board& board, const Step& step, Hints* hints) {
  const auto innies = FindInnies(board, GroupOf(step), step.size, HiddenTotals::PassOver);
  if (!innies) return false;
  // A digit that already stands in a cell seen by all the innies cannot be in any of them, so
  // SettleRemainder drops the combinations that use it.
  const DigitSet excluded = board.DigitsIn(board.Rules().SeenByAll(CellSet::From(innies->cells)));
  return SettleRemainder(board, step, hints, "innie", *innies, excluded);
}

bool ApplyKillerOuties(Board& board, const Step& step, Hints* hints) {
  const auto outies = FindOuties(board, GroupOf(step), step.size);
  if (!outies) return false;
  DebugLog("all size: ", outies->cells.Count() + outies->knownOuties.Count(),
           ", size: ", outies->cells.Count());
  const CellSet open = CellSet::From(outies->cells);
  DigitSet excluded;
  for (CellIndex known : outies->knownOuties) {
    const int digit = board.Digit(known);
    DebugLog("given num ", digit, " at ", GridPosition::FromIndex(known));
    // A known outie bars its digit only if it sees every open outie. If one lies out of its sight,
    // that one could repeat the digit, and combinations with it must stay.
    if (open.IsSubsetOf(board.Rules().Sight(known, digit))) excluded.Add(digit);
  }
  return SettleRemainder(board, step, hints, "outie", *outies, excluded);
}

}  // namespace lanternfold::hints
