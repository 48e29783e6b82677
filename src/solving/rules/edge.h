#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/puzzle/digit_set.h"

namespace lanternfold::solving {

// The marks between two neighbouring cells that the solvers reason about.
enum class Mark : std::uint8_t {
  Black,  // One digit is double the other.
  White,  // The digits are consecutive.
  X,      // The digits sum to 10.
  V,      // The digits sum to 5.
};

// An edge carries at most one mark of such a pair.
using MarkPair = std::array<Mark, 2>;
inline constexpr MarkPair kDots = {Mark::Black, Mark::White};
inline constexpr MarkPair kXV = {Mark::V, Mark::X};

// The digits that may stand across `mark` from `digit`.
constexpr DigitSet PartnersOf(Mark mark, int digit) {
  switch (mark) {
    case Mark::Black:
      return {2 * digit, digit % 2 == 0 ? digit / 2 : 0};
    case Mark::White:
      return {digit - 1, digit + 1};
    case Mark::X:
      return {10 - digit};
    case Mark::V:
      return {5 - digit};
  }
  return {};
}

// The digits that may stand across `mark` from at least one of `digits`.
constexpr DigitSet PartnersOf(Mark mark, DigitSet digits) {
  DigitSet partners;
  for (int digit : digits) partners |= PartnersOf(mark, digit);
  return partners;
}

// What the player sees on one edge.
struct Edge {
  bool black = false;
  bool white = false;
  bool x = false;
  bool v = false;
  // A mark of another kind (diamond, ratio, difference, sum, question mark) takes the edge, so
  // nothing follows from the absence of the four above.
  bool foreign = false;

  constexpr bool Has(Mark mark) const {
    return std::array{black, white, x, v}[static_cast<int>(mark)];
  }
  constexpr std::optional<Mark> MarkAmong(MarkPair marks) const {
    if (Has(marks[0])) return marks[0];
    return Has(marks[1]) ? std::optional(marks[1]) : std::nullopt;
  }
  constexpr bool IsBare() const { return !black && !white && !x && !v && !foreign; }

  // Where every `mark` is shown: the digits that cannot face `digit` because this edge has none.
  constexpr DigitSet RuledOutWithout(Mark mark, int digit) const {
    if (Has(mark) || foreign) return {};
    const DigitSet pair = PairUnderRivalOf(mark);
    return pair.Contains(digit) ? PartnersOf(mark, digit) - pair : PartnersOf(mark, digit);
  }

  // Two pairs fit two marks each and carry only one of them: 1-2 a black or a white dot, 2-3 a
  // white dot or a V. This is the pair that may stand here, fitting `mark`, under its other mark.
  constexpr DigitSet PairUnderRivalOf(Mark mark) const {
    if ((mark == Mark::Black && white) || (mark == Mark::White && black)) return {1, 2};
    if ((mark == Mark::White && v) || (mark == Mark::V && white)) return {2, 3};
    return {};
  }
};

}  // namespace lanternfold::solving
