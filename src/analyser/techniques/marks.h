#pragma once

#include "solving/rules/edge.h"
#include "solving/rules/style_rules.h"

namespace lanternfold::analyser {

constexpr bool IsDot(solving::Mark mark) {
  return mark == solving::Mark::Black || mark == solving::Mark::White;
}

constexpr bool HasDot(solving::Edge edge) { return edge.black || edge.white; }
constexpr bool HasXV(solving::Edge edge) { return edge.x || edge.v; }

// Whether the puzzle uses marks of this kind at all.
constexpr bool IsInForce(solving::Mark mark, const solving::StyleRules& style) {
  return IsDot(mark) ? style.kropki : style.xv;
}

// The digits that would stand across a dot of either colour from `digit`.
constexpr DigitSet DotPartnersOf(int digit) {
  return PartnersOf(solving::Mark::Black, digit) | PartnersOf(solving::Mark::White, digit);
}

// The digits that would stand across an X or a V from `digit`.
constexpr DigitSet XVPartnersOf(int digit) {
  return PartnersOf(solving::Mark::X, digit) | PartnersOf(solving::Mark::V, digit);
}

}  // namespace lanternfold::analyser
