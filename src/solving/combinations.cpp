/*
 * Sorts the subsets of the nine digits by size and sum into a table at compile time, and answers
 * cage lookups from it. The filters copy the matching sets into a new list and leave the table
 * untouched.
 */
#include "solving/combinations.h"

#include "solving/geometry/units.h"

namespace lanternfold::solving {
namespace {

using CombinationTable = std::array<std::array<Combinations, kUnitSum + 1>, kGridSize + 1>;

// Depth first over ascending digits, which yields each list in lexicographic order.
constexpr void Extend(CombinationTable& table, DigitSet taken, int total, int nextDigit) {
  // Each call records its own set, so shorter sets are stored on the way to longer ones: {1} goes
  // to [1][1], then {1, 9} to [2][10].
  table[taken.Count()][total].Add(taken);
  for (int digit = nextDigit; digit <= kGridSize; ++digit) {
    // Going on from digit + 1 keeps a set from turning up again in another order.
    Extend(table, taken.With(digit), total + digit, digit + 1);
  }
}

// As a constant expression, a list that outgrew kCapacity would stop the build.
constexpr CombinationTable kCombinationsByLengthAndTotal = [] {
  CombinationTable table{};
  Extend(table, {}, 0, 1);
  return table;
}();

template <class Predicate>
Combinations Filtered(const Combinations& combinations, Predicate keep) {
  Combinations kept;
  for (DigitSet combination : combinations) {
    if (keep(combination)) kept.Add(combination);
  }
  return kept;
}

}  // namespace

Combinations Combinations::WithAllOf(DigitSet digits) const {
  return Filtered(*this, [digits](DigitSet combination) { return digits.IsSubsetOf(combination); });
}

Combinations Combinations::WithAnyOf(DigitSet digits) const {
  // With no digits asked for, this keeps nothing, whereas the other two filters keep the whole
  // list.
  return Filtered(*this, [digits](DigitSet combination) { return combination & digits; });
}

Combinations Combinations::WithNoneOf(DigitSet digits) const {
  return Filtered(*this, [digits](DigitSet combination) { return !(combination & digits); });
}

DigitSet Combinations::GetPossibleNumbers() const {
  DigitSet digits;
  for (DigitSet combination : *this) digits |= combination;
  return digits;
}

DigitSet Combinations::GetOverlappingNumbers() const {
  DigitSet digits = DigitSet::All();
  for (DigitSet combination : *this) digits &= combination;
  return digits;
}

const Combinations& GetPossibleKillerCombinations(int total, int length) {
  static constexpr Combinations kNone;
  // Guards the table indices. A total within range but out of reach, such as 1 in two cells, finds
  // an empty entry.
  if (length < 0 || length > kGridSize || total < 0 || total > kUnitSum) return kNone;
  return kCombinationsByLengthAndTotal[length][total];
}

}  // namespace lanternfold::solving
