#pragma once

#include <string>
#include <string_view>

#include "hints/solver/step.h"
#include "solving/sentences.h"
#include "solving/wording.h"

// Pieces that the sentences of several techniques share.
namespace lanternfold::hints {

// Adds a step's sentence when sentences are wanted. It returns true, to end an Apply function.
template <class... Pieces>
bool Say(Hints* hints, const Pieces&... pieces) {
  if (hints != nullptr) hints->push_back(solving::Sentence(pieces...));
  return true;
}

constexpr std::string_view AsCandidates(DigitSet removed) {
  return removed.IsSingle() ? " as a candidate" : " as candidates";
}

constexpr std::string_view BothOrAll(int count) { return count == 2 ? "both" : "all"; }

// "7 is restricted to r4c4 and r4c6 in row 4".
inline std::string RestrictedTo(int digit, CellSet places, solving::Unit unit) {
  return solving::Sentence(digit, " is restricted to ", places, " in ", unit);
}

// "r1c1 can only be 3/4 removing 1 as a candidate in r1c2.".
inline std::string NeighborClause(CellIndex source, DigitSet notes, DigitSet removed,
                                  CellIndex target) {
  return solving::Sentence(solving::Named(source), " can only be ", notes, " removing ", removed,
                           AsCandidates(removed), " in ", solving::Named(target), ".");
}

}  // namespace lanternfold::hints
