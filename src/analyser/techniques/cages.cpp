/*
 * Finds steps that follow from the sums of killer cages. Some narrow a cage, or cells that it
 * affects, by the digits its total allows; the others use the rule that each row, column and box
 * sums to 45. The innie and outie searches share RuleOf45 and ApplyRemainder and differ only in
 * the finder and the words that a Side carries. Each search stops at its first step, so the order
 * of cages, units and digits decides which one is taken.
 */
#include "solving/patterns/cages.h"

#include "analyser/techniques/techniques.h"
#include "solving/patterns/innies_outies.h"

namespace lanternfold::analyser {

using namespace solving;

namespace {

// Innies or outies.
struct Side {
  std::optional<Remainder> (*find)(const Board& board, UnitGroup group, int maxCells);
  std::string_view title;
  std::string_view word;
};

bool ApplyRemainder(SolveState& state, const Side& side, UnitGroup group,
                    const Remainder& remainder) {
  const auto say = [&](const auto&... conclusion) {
    state.Say(side.title, ": ", group.first.kind, " ", group.Numbers(), " has an ", side.word,
              " at ", remainder.cells, conclusion...);
  };
  // The remainder of a single cell is its digit. Place comes before the sentence because it throws
  // on a wrong digit, and no sentence is then recorded.
  if (remainder.cells.Count() == 1) {
    state.Place(remainder.cells[0], remainder.sum, side.title);
    say(" which must be ", remainder.sum, ".");
    return true;
  }
  // Two cells that must sum to 3, for example, can hold only 1 and 2.
  const DigitSet possible =
      GetPossibleKillerCombinations(remainder.sum, remainder.cells.Count()).GetPossibleNumbers();
  const DigitSet removed = state.board.Keep(CellSet::From(remainder.cells), possible);
  // Without this, a remainder that teaches nothing new would count as a step, and Solve would find
  // it again and never end.
  if (!removed) return false;
  say(" which must sum to ", remainder.sum, ", therefore the ", side.word, "s cannot contain ",
      removed);
  return true;
}

bool RuleOf45(SolveState& state, const Side& side, UnitKind kind, int numUnits, int maxCells) {
  if (!state.board.Style().killer) return false;
  for (int first = 1; first <= UnitGroup::LastStart(numUnits); ++first) {
    const UnitGroup group{{kind, first}, numUnits};
    const std::optional<Remainder> remainder = side.find(state.board, group, maxCells);
    if (remainder && ApplyRemainder(state, side, group, *remainder)) return true;
  }
  return false;
}

}  // namespace

bool RemoveImpossibleKillerCombinations(SolveState& state) {
  Board& board = state.board;
  if (!board.Style().killer) return false;
  for (const CageRule& cage : board.Rules().Cages()) {
    if (!cage.sumShown) continue;
    const CageNarrowing narrowing = NarrowCage(board, cage);
    if (!narrowing.missing) continue;
    const DigitSet removed = board.Keep(cage.cellSet, narrowing.remaining.GetPossibleNumbers());
    // `missing` is the reason and `removed` the effect: the missing digits may already be gone
    // from every cell, and then there is no step.
    if (!removed) continue;
    state.Say("Impossible Killer Combinations: none of the cells in the cage at ",
              kAllPositions[cage.TopLeft()].ToString(), " can be ", narrowing.missing, " removing ",
              removed, " as possibilities from the cells in the cage.");
    return true;
  }
  return false;
}

bool RemoveImpossibleKillerCombinationsFromUnitCandidates(SolveState& state, UnitKind kind) {
  Board& board = state.board;
  if (!board.Style().killer) return false;
  for (Unit unit : UnitsOf(kind)) {
    for (int digit : board.DigitsAsMet(unit)) {
      const CageRule* cage = CageConfining(board, digit, unit);
      if (cage == nullptr) continue;
      const Combinations combinations = CombinationsWithPlacedDigits(board, *cage);
      const Combinations withDigit = combinations.WithAllOf(DigitSet::Of(digit));
      // If a two-cell cage of 10 must hold 9, only 1-9 is left of 1-9, 2-8, 3-7 and 4-6, so its
      // cells keep 1 and 9. When every combination already has the digit, its confinement adds
      // nothing.
      if (withDigit.Count() == combinations.Count()) continue;
      const DigitSet removed = board.Keep(cage->cellSet, withDigit.GetPossibleNumbers());
      if (!removed) continue;
      state.Say("Impossible Killer Combinations: all candidates for ", digit, " in ", unit,
                " are within the cage at ", Named(cage->TopLeft()),
                " meaning the cage must contain ", digit, " removing ", removed,
                " as possibilities from all cells in the cage.");
      return true;
    }
  }
  return false;
}

bool OverlappingKillerCandidateRestriction(SolveState& state) {
  Board& board = state.board;
  if (!board.Style().killer) return false;
  for (const CageRule& cage : board.Rules().Cages()) {
    if (!cage.sumShown) continue;
    const CageOverlap overlap = FindCageOverlap(board, cage);
    if (overlap.targets.IsEmpty()) continue;
    // The result is not checked, so the targets must include a cell that still holds one of the
    // digits, or the step would change nothing.
    board.Remove(CellSet::From(overlap.targets), overlap.digits);
    state.Say("Overlapping Killer Candidate Restriction: the cage at ", Named(cage.TopLeft()),
              " must contain ", overlap.digits, " removing them as candidates from ",
              overlap.targets, ".");
    return true;
  }
  return false;
}

bool KillerInnies(SolveState& state, UnitKind kind, int numUnits, int maxCells) {
  // The analyser knows every total, and counts a hidden one like one shown.
  const auto find = [](const Board& board, UnitGroup group, int most) {
    // The wrapper supplies the fourth argument, for which the function pointer in Side has no
    // room.
    return FindInnies(board, group, most, HiddenTotals::Count);
  };
  return RuleOf45(state, {find, "Killer Innie", "innie"}, kind, numUnits, maxCells);
}

bool KillerOuties(SolveState& state, UnitKind kind, int numUnits, int maxCells) {
  return RuleOf45(state, {FindOuties, "Killer Outie", "outie"}, kind, numUnits, maxCells);
}

}  // namespace lanternfold::analyser
