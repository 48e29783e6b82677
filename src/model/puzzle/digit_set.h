/*
 * Packs a set of digits into the low nine bits of an integer, so that membership, union and
 * counting are plain bit operations. Results are built through FromMask, which drops bits above
 * the ninth; without that, a complement or shift would leave stray bits for Count, Highest and
 * equality to see. Iteration copies the mask into an Iterator that uses up its own copy, so a set
 * may be changed inside a loop over it.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace lanternfold {

inline constexpr int kMaxDigit = 9;

// A set of the digits 1 to 9 that iterates in ascending order. Other numbers are never members:
// adding one does nothing, so `Of(digit + 1)` needs no range check.
class DigitSet {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = int;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = int;

    constexpr Iterator() = default;
    constexpr explicit Iterator(unsigned rest) : rest_(rest) {}
    // The end iterator must not be dereferenced: with no bits left the result would lie past 9.
    constexpr int operator*() const { return std::countr_zero(rest_) + 1; }
    constexpr Iterator& operator++() {
      // Subtracting one flips the lowest set bit and the zeros below it, so the AND clears just
      // that bit: 0b10110 becomes 0b10100, a move from digit 2 to digit 3.
      rest_ &= rest_ - 1;
      return *this;
    }
    constexpr Iterator operator++(int) {
      const Iterator before = *this;
      ++*this;
      return before;
    }
    // Equal means the same digits are left to visit, so iterators of different sets can compare
    // equal.
    constexpr bool operator==(const Iterator&) const = default;

   private:
    unsigned rest_ = 0;
  };
  using value_type = int;
  using const_iterator = Iterator;

  constexpr DigitSet() = default;
  constexpr DigitSet(std::initializer_list<int> digits) {
    for (int digit : digits) Add(digit);
  }

  // Bit 0 stands for the digit 1.
  static constexpr DigitSet FromMask(unsigned mask) {
    DigitSet set;
    set.mask_ = static_cast<std::uint16_t>(mask & kAllMask);
    return set;
  }
  static constexpr DigitSet Of(int digit) {
    // The range test comes before the shift, since shifting by a negative or too large amount is
    // undefined.
    return FromMask(digit >= 1 && digit <= kMaxDigit ? 1u << (digit - 1) : 0);
  }
  static constexpr DigitSet All() { return FromMask(kAllMask); }
  static constexpr DigitSet Even() { return {2, 4, 6, 8}; }
  static constexpr DigitSet Odd() { return {1, 3, 5, 7, 9}; }
  static constexpr DigitSet AtMost(int digit) {
    // AtMost(3) is 0b1000 - 1 = 0b111, the digits 1 to 3.
    return digit >= kMaxDigit ? All() : FromMask(digit < 1 ? 0 : (1u << digit) - 1);
  }
  // AtLeast(4) is the complement of AtMost(3), so 4 to 9; above 9 it is empty.
  static constexpr DigitSet AtLeast(int digit) { return digit <= 1 ? All() : ~AtMost(digit - 1); }
  // Both ends are included.
  static constexpr DigitSet Between(int low, int high) { return AtLeast(low) & AtMost(high); }

  constexpr unsigned Mask() const { return mask_; }
  constexpr int Count() const { return std::popcount(mask_); }
  constexpr bool IsEmpty() const { return mask_ == 0; }
  // Clearing the lowest bit of a single digit leaves zero; the first test rules out the empty set,
  // which would pass too.
  constexpr bool IsSingle() const { return mask_ != 0 && (mask_ & (mask_ - 1)) == 0; }
  constexpr explicit operator bool() const { return mask_ != 0; }
  constexpr bool Contains(int digit) const { return Intersects(Of(digit)); }
  constexpr bool Intersects(DigitSet other) const { return (mask_ & other.mask_) != 0; }
  // The empty set is a subset of every set.
  constexpr bool IsSubsetOf(DigitSet other) const { return (*this - other).IsEmpty(); }

  // 0 for the empty set.
  constexpr int Lowest() const { return IsEmpty() ? 0 : *begin(); }
  // The digit equals the one-based place of the top bit: {2, 5} is 0b10010, five bits wide. The
  // empty set gives 0.
  constexpr int Highest() const { return static_cast<int>(std::bit_width(mask_)); }
  constexpr int Sum() const {
    int sum = 0;
    for (int digit : *this) sum += digit;
    return sum;
  }
  // The digits one above or one below a member.
  constexpr DigitSet Adjacent() const { return FromMask(Mask() << 1 | Mask() >> 1); }

  constexpr void Add(int digit) { *this |= Of(digit); }
  constexpr void Remove(int digit) { *this -= Of(digit); }
  constexpr DigitSet With(int digit) const { return *this | Of(digit); }
  constexpr DigitSet Without(int digit) const { return *this - Of(digit); }

  constexpr DigitSet operator~() const { return FromMask(~Mask()); }
  constexpr DigitSet operator|(DigitSet other) const { return FromMask(mask_ | other.mask_); }
  constexpr DigitSet operator&(DigitSet other) const { return FromMask(mask_ & other.mask_); }
  constexpr DigitSet operator^(DigitSet other) const { return FromMask(mask_ ^ other.mask_); }
  constexpr DigitSet operator-(DigitSet other) const { return *this & ~other; }
  constexpr DigitSet& operator|=(DigitSet other) { return *this = *this | other; }
  constexpr DigitSet& operator&=(DigitSet other) { return *this = *this & other; }
  constexpr DigitSet& operator-=(DigitSet other) { return *this = *this - other; }
  constexpr bool operator==(const DigitSet&) const = default;

  constexpr Iterator begin() const { return Iterator(mask_); }
  // No bits left, the state in which every walk ends.
  constexpr Iterator end() const { return Iterator(); }
  std::vector<int> ToVector() const { return std::vector<int>(begin(), end()); }

 private:
  static constexpr unsigned kAllMask = (1u << kMaxDigit) - 1;

  std::uint16_t mask_ = 0;
};

}  // namespace lanternfold
