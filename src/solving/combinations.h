#pragma once

#include <array>

#include "model/puzzle/digit_set.h"

namespace lanternfold::solving {

// A list of digit sets that could fill a cage. Filters keep the order.
class Combinations {
 public:
  // No total has more than twelve sets of one size.
  static constexpr int kCapacity = 12;

  constexpr void Add(DigitSet combination) { items_[size_++] = combination; }

  constexpr int Count() const { return size_; }
  constexpr bool IsEmpty() const { return size_ == 0; }
  constexpr const DigitSet* begin() const { return items_.data(); }
  constexpr const DigitSet* end() const { return items_.data() + size_; }

  Combinations WithAllOf(DigitSet digits) const;
  Combinations WithAnyOf(DigitSet digits) const;
  Combinations WithNoneOf(DigitSet digits) const;

  // The digits that occur in some combination.
  DigitSet GetPossibleNumbers() const;
  // The digits that occur in every combination; all nine when there is none.
  DigitSet GetOverlappingNumbers() const;

 private:
  std::array<DigitSet, kCapacity> items_{};
  int size_ = 0;
};

// Every set of `length` distinct digits that sums to `total`, in lexicographic order: 1/9, 2/8,
// 3/7, 4/6 for 10 in two cells. Any arguments are allowed.
const Combinations& GetPossibleKillerCombinations(int total, int length);

}  // namespace lanternfold::solving
