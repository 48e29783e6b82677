#pragma once

#include <optional>

#include "solving/board.h"

namespace lanternfold::solving {

// `count` consecutive units of one kind, whose digits add up to 45 each.
struct UnitGroup {
  Unit first;
  int count = 1;

  // The last first unit that leaves room for `count` units.
  static constexpr int LastStart(int count) { return kGridSize + 1 - count; }

  DigitSet Numbers() const { return DigitSet::Between(first.number, first.number + count - 1); }
  CellSet Cells() const;
};

// Open cells that all see each other, with the total that the rule of 45 leaves for them.
struct Remainder {
  CellList cells;  // As met, unit by unit; the cells of a cage enter together, in stored order.
  int sum = 0;
  // Outies only: the known cells outside the group that belong to the cages covering it.
  CellSet knownOuties;
};

// Whether the total of a cage that shows none may still be counted. The solver knows every total;
// what it may take for a step depends on who takes it.
enum class HiddenTotals { PassOver, Count };

// The open cells of the group that no cage lying inside it covers. A cage lies inside when all its
// cells beyond the group are known. Nothing is found when there are none or more than `maxCells`,
// when they do not all see each other, when cages overlap, or, with `HiddenTotals::PassOver`, when
// an inside cage with an open cell hides its total.
std::optional<Remainder> FindInnies(const Board& board, UnitGroup group, int maxCells,
                                    HiddenTotals hiddenTotals);

// The open cells beyond the group of the cages that cover its open cells. Nothing is found when an
// open cell of the group lies in no cage or in one that hides its total, and on the other
// conditions above.
std::optional<Remainder> FindOuties(const Board& board, UnitGroup group, int maxCells);

}  // namespace lanternfold::solving
