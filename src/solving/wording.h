#pragma once

#include <array>
#include <string_view>

#include "solving/rules/edge.h"
#include "solving/sums.h"

// Words that the sentences of the hint engine and of the analyser share.
namespace lanternfold::solving {

// One cell as a piece of a sentence; a bare index would be written as a number.
constexpr CellSet Named(CellIndex cell) { return CellSet::Of(cell); }

constexpr std::string_view SetWord(int size) {
  return size == 2 ? "Pair" : size == 3 ? "Triple" : size == 4 ? "Quad" : "Set";
}

constexpr std::string_view ThoseCells(const CellList& cells) {
  return cells.Count() == 1 ? "that cell" : "those cells";
}

constexpr std::string_view BoundTitle(Bound bound) { return bound == Bound::Min ? "Min" : "Max"; }

constexpr std::string_view BoundWord(Bound bound) {
  return bound == Bound::Min ? "minimum" : "maximum";
}

constexpr std::string_view MarkTitle(Mark mark) {
  return std::array{"Black", "White", "X", "V"}[static_cast<int>(mark)];
}

}  // namespace lanternfold::solving
