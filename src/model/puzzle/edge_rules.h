#pragma once

#include <optional>
#include <string_view>

#include "model/puzzle/edge_marks.h"

// Which mark lies between two cells, for the played puzzle and the candidate grid alike. The two
// differ only in where their digits come from and in how they test their style. Each grid gives
// its digits through a DigitAt(const Grid&, GridPosition) of its own in namespace lanternfold,
// beside its use of these templates, which find it by the grid's type.
namespace lanternfold::edge_rules {

// 1 and 2 fit both dots, and 2 and 3 both a white dot and a V. The parity of the digits in and
// around the pair picks one: a choice that looks arbitrary but is the same on every run.
template <class Grid>
bool IsTieBreakEven(const Grid& grid, GridPosition first, GridPosition second) {
  int sum = 0;
  for (GridPosition position : first.GetNeighbors(true)) sum += DigitAt(grid, position).value_or(0);
  for (GridPosition position : second.GetNeighbors(true)) {
    if (position.GetDistance(first) > 1) sum += DigitAt(grid, position).value_or(0);
  }
  return sum % 2 == 0;
}

// Whether the digits alone call for a mark of this type.
template <class Grid>
bool FollowsFromDigits(const Grid& grid, GridPosition first, GridPosition second, EdgeType type) {
  const std::optional<int> firstDigit = DigitAt(grid, first);
  const std::optional<int> secondDigit = DigitAt(grid, second);
  if (!firstDigit || !secondDigit) return false;

  const int a = *firstDigit;
  const int b = *secondDigit;
  const bool oneAndTwo = a <= 2 && b <= 2;
  const bool twoAndThree = (a == 2 || a == 3) && (b == 2 || b == 3);
  const auto has = [&](std::string_view key) { return grid.HasStyleConstraint(key); };
  const auto even = [&] { return IsTieBreakEven(grid, first, second); };

  switch (type) {
    case EdgeType::KropkiBlackDot:
      return (oneAndTwo ? even() : a == 2 * b || b == 2 * a) && !has("partial_kropki");
    case EdgeType::KropkiWhiteDot:
      if (twoAndThree && has("xv") && has("negative_xv")) return even() && !has("partial_kropki");
      return (oneAndTwo ? !even() : a == b + 1 || b == a + 1) && !has("partial_kropki");
    case EdgeType::XEdge:
      return a + b == 10 && !has("partial_xv");
    case EdgeType::VEdge:
      if (twoAndThree && has("kropki") && has("negative_kropki"))
        return !even() && !has("partial_xv");
      return a + b == 5 && !has("partial_xv");
    case EdgeType::ParityKropkiBlackDiamond:
      return (a + b) % 2 == 0 && !has("partial_parity_kropki");
    case EdgeType::ParityKropkiWhiteDiamond:
      return (a + b) % 2 != 0 && !has("partial_parity_kropki");
    default:
      return false;
  }
}

template <class Grid>
bool HasEdge(const Grid& grid, GridPosition first, GridPosition second, EdgeType type) {
  const std::optional<EdgeType> mark = grid.overrideEdgeTypes.Find(first, second);
  return mark ? *mark == type : FollowsFromDigits(grid, first, second, type);
}

}  // namespace lanternfold::edge_rules
