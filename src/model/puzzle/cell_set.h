/*
 * Holds a set of board cells as 81 bits in two words, so that set algebra is a few bit operations.
 * Of turns an index or position into a one-cell set, and Add, Remove and Contains are built from
 * it and the operators. Iteration takes the lowest bit from a private copy until nothing is left,
 * which gives ascending indices. Bits above the last cell must stay clear, or Count, IsEmpty and
 * equality would go wrong.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "model/puzzle/grid_position.h"

namespace lanternfold {

// A set of cells of the standard board that yields their indices in reading order. Positions off
// the board are never members.
class CellSet {
 public:
  class Iterator;
  using value_type = CellIndex;
  using const_iterator = Iterator;

  constexpr CellSet() = default;

  // With 81 cells the high word has 81 - 64 = 17 bits in use, so its mask is (1 << 17) - 1.
  static constexpr CellSet All() { return {~Word{0}, (Word{1} << (kCellCount - kWordBits)) - 1}; }
  // Index 70 becomes bit 6 of the high word. The index must be that of a board cell, as the shift
  // is not checked.
  static constexpr CellSet Of(CellIndex cell) {
    return cell < kWordBits ? CellSet(Word{1} << cell, 0)
                            : CellSet(0, Word{1} << (cell - kWordBits));
  }
  // Off the board this is the empty set, which makes Contains false and Add and Remove do nothing.
  static constexpr CellSet Of(GridPosition position) {
    return position.IsOnStandardGrid() ? Of(position.Index()) : CellSet();
  }
  // From any list of positions or indices.
  template <class Cells>
  static constexpr CellSet From(const Cells& cells) {
    CellSet set;
    // Add is overloaded for indices and positions, and a repeated cell sets the same bit again.
    for (const auto& cell : cells) set.Add(cell);
    return set;
  }

  constexpr int Count() const { return std::popcount(low_) + std::popcount(high_); }
  constexpr bool IsEmpty() const { return (low_ | high_) == 0; }
  constexpr explicit operator bool() const { return !IsEmpty(); }
  constexpr bool Contains(CellIndex cell) const { return Intersects(Of(cell)); }
  constexpr bool Contains(GridPosition position) const { return Intersects(Of(position)); }
  constexpr bool Intersects(CellSet other) const { return !(*this & other).IsEmpty(); }
  // Nothing may remain after taking away the other set, so the empty set is a subset of any set.
  constexpr bool IsSubsetOf(CellSet other) const { return (*this - other).IsEmpty(); }
  // The set must not be empty.
  constexpr CellIndex First() const {
    // The low word holds the earlier cells, so it is asked first; with only bit 6 of the high word
    // set, the answer is 70.
    return low_ != 0 ? std::countr_zero(low_) : kWordBits + std::countr_zero(high_);
  }

  constexpr void Add(CellIndex cell) { *this |= Of(cell); }
  constexpr void Add(GridPosition position) { *this |= Of(position); }
  constexpr void Remove(CellIndex cell) { *this -= Of(cell); }
  constexpr void Remove(GridPosition position) { *this -= Of(position); }
  constexpr CellSet Without(CellIndex cell) const { return *this - Of(cell); }

  // Subtracting from All keeps the unused high bits clear, which inverting the words would set.
  constexpr CellSet operator~() const { return All() - *this; }
  constexpr CellSet operator|(CellSet other) const {
    return {low_ | other.low_, high_ | other.high_};
  }
  constexpr CellSet operator&(CellSet other) const {
    return {low_ & other.low_, high_ & other.high_};
  }
  constexpr CellSet operator-(CellSet other) const {
    return {low_ & ~other.low_, high_ & ~other.high_};
  }
  constexpr CellSet& operator|=(CellSet other) { return *this = *this | other; }
  constexpr CellSet& operator&=(CellSet other) { return *this = *this & other; }
  constexpr CellSet& operator-=(CellSet other) { return *this = *this - other; }
  constexpr bool operator==(const CellSet&) const = default;

  // An iterator holds its own copy, so the set may change while it is walked.
  constexpr Iterator begin() const;
  constexpr Iterator end() const;

  std::vector<GridPosition> ToPositions() const;

 private:
  using Word = std::uint64_t;
  static constexpr int kWordBits = 64;

  constexpr CellSet(Word low, Word high) : low_(low), high_(high) {}

  Word low_ = 0;
  Word high_ = 0;
};

// Defined after CellSet because it holds one by value, which needs the complete type; begin and
// end follow for the same reason.
class CellSet::Iterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = CellIndex;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = CellIndex;

  constexpr Iterator() = default;
  constexpr explicit Iterator(CellSet rest) : rest_(rest) {}
  constexpr CellIndex operator*() const { return rest_.First(); }
  constexpr Iterator& operator++() {
    if (rest_.low_ != 0) {
      // Subtracting 1 flips the lowest set bit and the zeros below it, so the AND drops just that
      // bit: 1100 becomes 1000 in binary.
      rest_.low_ &= rest_.low_ - 1;
    } else {
      rest_.high_ &= rest_.high_ - 1;
    }
    return *this;
  }
  constexpr Iterator operator++(int) {
    const Iterator before = *this;
    ++*this;
    return before;
  }
  // Compares the cells still to come, so a walk ends when its rest equals the empty set of end().
  constexpr bool operator==(const Iterator&) const = default;

 private:
  CellSet rest_;
};

constexpr CellSet::Iterator CellSet::begin() const { return Iterator(*this); }
constexpr CellSet::Iterator CellSet::end() const { return Iterator(); }

inline std::vector<GridPosition> CellSet::ToPositions() const {
  std::vector<GridPosition> positions;
  for (CellIndex cell : *this) positions.push_back(GridPosition::FromIndex(cell));
  return positions;
}

}  // namespace lanternfold
