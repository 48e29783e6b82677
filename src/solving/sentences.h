#pragma once

#include <string>
#include <string_view>

#include "model/puzzle/digit_set.h"
#include "solving/geometry/short_list.h"
#include "solving/geometry/units.h"

namespace lanternfold::solving {

// "r3c5".
std::string GetPositionsString(CellIndex cell);
// "r1c1", "r1c1 and r1c2", "r1c1, r1c2 and r4c4"; a set is written in reading order.
std::string GetPositionsString(const CellList& cells);
std::string GetPositionsString(CellSet cells);
// "2/5/8". Unit numbers are written this way too.
std::string GetNumbersString(DigitSet numbers);
// "box 7".
std::string GetUnitString(Unit unit);
// The text with its first letter in upper case and the rest in lower case: "COLUMN" is "Column".
std::string CapitalizeString(std::string_view text);

// Joins the pieces of a sentence. A number is written in decimal, a DigitSet, CellList, CellSet or
// Unit as above, a UnitKind as its word. A single cell needs GetPositionsString, being an int.
//   Sentence(digit, " can only go in ", cells, " in ", unit, ".")
template <class... Pieces>
std::string Sentence(const Pieces&... pieces);

namespace sentence_pieces {

inline void Append(std::string& text, std::string_view piece) { text += piece; }
inline void Append(std::string& text, int number) { text += std::to_string(number); }
inline void Append(std::string& text, DigitSet digits) { text += GetNumbersString(digits); }
inline void Append(std::string& text, const CellList& cells) { text += GetPositionsString(cells); }
inline void Append(std::string& text, CellSet cells) { text += GetPositionsString(cells); }
inline void Append(std::string& text, Unit unit) { text += GetUnitString(unit); }
inline void Append(std::string& text, UnitKind kind) { text += UnitWord(kind); }

}  // namespace sentence_pieces

template <class... Pieces>
std::string Sentence(const Pieces&... pieces) {
  std::string text;
  (sentence_pieces::Append(text, pieces), ...);
  return text;
}

}  // namespace lanternfold::solving
