#pragma once

#include <array>
#include <string>
#include <string_view>

#include "hints/solver/step.h"
#include "solving/sentences.h"

// Pieces that the sentences of several techniques share.
namespace lanternfold::hints {

// Adds a step's sentence when sentences are wanted. It returns true, to end an Apply function.
template <class... Pieces>
bool Say(Hints* hints, const Pieces&... pieces) {
  if (hints != nullptr) hints->push_back(Sentence(pieces...));
  return true;
}

// One cell as a piece of a sentence; a bare index would be written as a number.
constexpr CellSet Named(CellIndex cell) { return CellSet::Of(cell); }

constexpr std::string_view AsCandidates(DigitSet removed) {
  return removed.IsSingle() ? " as a candidate" : " as candidates";
}

constexpr std::string_view ThoseCells(const CellList& cells) {
  return cells.Count() == 1 ? "that cell" : "those cells";
}

constexpr std::string_view BothOrAll(int count) { return count == 2 ? "both" : "all"; }

constexpr std::string_view BoundTitle(Bound bound) { return bound == Bound::Min ? "Min" : "Max"; }

constexpr std::string_view BoundWord(Bound bound) {
  return bound == Bound::Min ? "minimum" : "maximum";
}

constexpr std::string_view MarkTitle(Mark mark) {
  return std::array{"Black", "White", "X", "V"}[static_cast<int>(mark)];
}

// "7 is restricted to r4c4 and r4c6 in row 4".
inline std::string RestrictedTo(int digit, CellSet places, Unit unit) {
  return Sentence(digit, " is restricted to ", places, " in ", unit);
}

// "r1c1 can only be 3/4 removing 1 as a candidate in r1c2.".
inline std::string NeighborClause(CellIndex source, DigitSet notes, DigitSet removed,
                                  CellIndex target) {
  return Sentence(Named(source), " can only be ", notes, " removing ", removed,
                  AsCandidates(removed), " in ", Named(target), ".");
}

}  // namespace lanternfold::hints
