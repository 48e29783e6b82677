/*
 * Searches for X-Wings, Swordfish and Y-Wings and takes one step with what it finds. X-Wing and
 * Swordfish differ only in size and wording: RemoveByFish tries one digit after another, and
 * FishSearch adds base lines recursively until it has enough of them and their cross lines hold a
 * candidate to remove. The Y-Wing pattern comes from FindYWing.
 */
#include "analyser/solver/techniques/techniques.h"
#include "analyser/solver/techniques/wording.h"
#include "solving/patterns/y_wing.h"
#include "support/text.h"

namespace lanternfold::analyser {
namespace {

// Rows (or columns) whose places for a digit lie in only as many columns (rows).
struct Fish {
  NumberList bases;
  NumberList crossLines;  // In the order first met.
  CellList targets;
};

// If 4 fits only in columns 3 and 8 in both row 2 and row 7, those rows use up the 4s of both
// columns, so 4 goes from the columns' other cells.
struct FishSearch {
  const Board& board;
  UnitKind baseKind;
  int size;
  int digit;

  // The first fish that removes something, among those that add later base lines to `fish`.
  std::optional<Fish> Extend(const Fish& fish, int firstBase) const {
    if (fish.bases.Count() == size) return WithTargets(fish);
    for (int base = firstBase; base <= kGridSize; ++base) {
      const CellSet places = board.Places(digit, {baseKind, base});
      if (places.Count() < 2 || places.Count() > size) continue;
      Fish wider = fish;
      wider.bases.Add(base);
      for (int line : UnitNumbersOf(places, CrossKind(baseKind))) wider.crossLines.AddOnce(line);
      // For a Swordfish, rows with places in columns 1 and 2, 2 and 5, and 1 and 5 pass: none has
      // three places, but together they meet only three columns.
      if (wider.crossLines.Count() > size) continue;
      // Going on after `base` keeps the lines ascending, so no set of lines is tried twice.
      if (const auto found = Extend(wider, base + 1)) return found;
    }
    return std::nullopt;
  }

  std::optional<Fish> WithTargets(Fish fish) const {
    CellSet outside = board.Places(digit);
    for (int base : fish.bases) outside -= GetUnitPositions({baseKind, base});
    for (int line : fish.crossLines) {
      fish.targets.AddAll(outside & GetUnitPositions({CrossKind(baseKind), line}));
    }
    return fish.targets.IsEmpty() ? std::nullopt : std::optional(fish);
  }
};

struct Species {
  int size;
  std::string_view title;
  std::string_view betweenBases;
};

// This order decides which digit's fish is found first, and so which step is taken. Rows are
// scanned whatever the base kind is.
NumberList DigitsAsMetOnBoard(const Board& board) {
  NumberList digits;
  for (Unit row : UnitsOf(UnitKind::Row)) {
    for (int digit : board.DigitsAsMet(row)) digits.AddOnce(digit);
  }
  return digits;
}

std::string Listed(const NumberList& numbers, std::string_view separator) {
  return Join(numbers, separator, [](int number) { return std::to_string(number); });
}

bool RemoveByFish(SolveState& state, UnitKind baseKind, const Species& species) {
  for (int digit : DigitsAsMetOnBoard(state.board)) {
    const auto fish = FishSearch{state.board, baseKind, species.size, digit}.Extend({}, 1);
    if (!fish) continue;
    state.board.Remove(CellSet::From(fish->targets), DigitSet::Of(digit));
    state.Say(species.title, " (", UnitTitle(baseKind), "): ", digit, " is restricted to ",
              CrossKind(baseKind), "s ", Listed(fish->crossLines, "/"), " in ", baseKind, "s ",
              Listed(fish->bases, species.betweenBases), " removing ", digit,
              " as a possibility from ", fish->targets, ".");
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
  // Explained before the removal, while the board is still as FindYWing saw it.
  state.Say(Explain(board, *wing));
  board.Remove(CellSet::From(TargetsOf(board, *wing)), DigitOf(board, *wing));
  return true;
}

}  // namespace lanternfold::analyser
