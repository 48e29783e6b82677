/*
 * Removes candidates by patterns that span several lines or cells. X-Wing and Swordfish differ
 * only in size and wording and share RemoveByFish, while YWing relies on its own finder. Each call
 * handles the first pattern found.
 */
#include "analyser/techniques/techniques.h"
#include "solving/patterns/fish.h"
#include "solving/patterns/y_wing.h"
#include "support/text.h"

namespace lanternfold::analyser {

using namespace solving;

namespace {

struct Species {
  int size;
  std::string_view title;
  std::string_view betweenBases;
};

std::string Listed(const NumberList& numbers, std::string_view separator) {
  return Join(numbers, separator, [](int number) { return std::to_string(number); });
}

bool RemoveByFish(SolveState& state, UnitKind baseKind, const Species& species) {
  constexpr int kFewestPlaces = 2;
  Board& board = state.board;
  for (int digit : board.DigitsAsMet(CellSet::All())) {
    const NumberList bases = FindFishBases(board, digit, baseKind, species.size, kFewestPlaces);
    if (bases.IsEmpty()) continue;
    // The bases need one cross line each and have only as many as there are bases, so they use
    // them all up. If 7 fits rows 2 and 6 only in columns 3 and 8, the rest of those columns loses
    // it.
    const auto [crossLines, targets] = CatchOf(board, digit, baseKind, bases);
    board.Remove(CellSet::From(targets), DigitSet::Of(digit));
    state.Say(species.title, " (", UnitTitle(baseKind), "): ", digit, " is restricted to ",
              CrossKind(baseKind), "s ", Listed(crossLines, "/"), " in ", baseKind, "s ",
              Listed(bases, species.betweenBases), " removing ", digit, " as a possibility from ",
              targets, ".");
    return true;
  }
  return false;
}

}  // namespace

bool XWing(SolveState& state, UnitKind baseKind) {
  return RemoveByFish(state, baseKind, {2, "X-Wing", " and "});
}

bool Swordfish(SolveState& state, UnitKind baseKind) {
  return RemoveByFish(state, baseKind, {3, "Swordfish", "/"});
}

bool YWing(SolveState& state) {
  Board& board = state.board;
  const std::optional<YWingCells> wing = FindYWing(board);
  if (!wing) return false;
  // Said before the removal, because the explanation is drawn from the board that still shows the
  // pattern.
  state.Say(Explain(board, *wing));
  board.Remove(CellSet::From(TargetsOf(board, *wing)), DigitOf(board, *wing));
  return true;
}

}  // namespace lanternfold::analyser
