#pragma once

#include <string>
#include <string_view>

#include "solving/rules/edge.h"
#include "solving/sentences.h"

// Pieces that the sentences of several techniques share.
namespace lanternfold::analyser {

// "Box", "Row" or "Column".
inline std::string UnitTitle(solving::UnitKind kind) {
  return solving::CapitalizeString(solving::UnitWord(kind));
}

constexpr std::string_view SetWord(int size) {
  return size == 2 ? "Pair" : size == 3 ? "Triple" : size == 4 ? "Quad" : "Set";
}

// "Black", "White", "X" or "V".
constexpr std::string_view MarkTitle(solving::Mark mark) {
  constexpr std::string_view kTitles[] = {"Black", "White", "X", "V"};
  return kTitles[static_cast<int>(mark)];
}

}  // namespace lanternfold::analyser
