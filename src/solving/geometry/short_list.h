#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <initializer_list>

#include "model/puzzle/cell_set.h"
#include "model/puzzle/digit_set.h"

namespace lanternfold::solving {

// An ordered list of small numbers (cells, digits, unit numbers) that never allocates.
template <int kCapacity>
class ShortList {
 public:
  using value_type = int;
  using const_iterator = const std::uint8_t*;

  constexpr ShortList() = default;
  constexpr ShortList(std::initializer_list<int> items) { AddAll(items); }
  template <class Items>
  static constexpr ShortList From(const Items& items) {
    ShortList list;
    list.AddAll(items);
    return list;
  }

  constexpr void Add(int item) {
    assert(size_ < kCapacity);
    items_[size_++] = static_cast<std::uint8_t>(item);
  }
  constexpr void AddOnce(int item) {
    if (!Contains(item)) Add(item);
  }
  template <class Items>
  constexpr void AddAll(const Items& items) {
    for (int item : items) Add(item);
  }

  constexpr int Count() const { return size_; }
  constexpr bool IsEmpty() const { return size_ == 0; }
  constexpr bool Contains(int item) const { return std::find(begin(), end(), item) != end(); }
  constexpr int operator[](int index) const { return items_[index]; }

  constexpr ShortList WithoutIndex(int index) const {
    ShortList rest;
    for (int i = 0; i < size_; ++i) {
      if (i != index) rest.Add(items_[i]);
    }
    return rest;
  }
  constexpr ShortList Reversed() const {
    ShortList reversed;
    for (int i = size_ - 1; i >= 0; --i) reversed.Add(items_[i]);
    return reversed;
  }

  constexpr const std::uint8_t* begin() const { return items_.data(); }
  constexpr const std::uint8_t* end() const { return items_.data() + size_; }
  friend constexpr bool operator==(const ShortList&, const ShortList&) = default;

 private:
  std::array<std::uint8_t, kCapacity> items_{};
  std::uint8_t size_ = 0;
};

// Cells where their order matters: along a line, in a cage, in a sentence.
using CellList = ShortList<kCellCount>;
// Digits or unit numbers where their order matters.
using NumberList = ShortList<kGridSize>;

constexpr DigitSet AsSet(const NumberList& numbers) {
  DigitSet set;
  for (int number : numbers) set.Add(number);
  return set;
}

// The cells of `cells` that lie in `wanted`, in list order.
constexpr CellList Among(const CellList& cells, CellSet wanted) {
  CellList kept;
  for (CellIndex cell : cells) {
    if (wanted.Contains(cell)) kept.Add(cell);
  }
  return kept;
}

}  // namespace lanternfold::solving
