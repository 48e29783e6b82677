/*
 * Renders cells, digits and units as text for sentences. Sentence sends sets, lists and units
 * here, and these functions call it back only with simpler pieces, so the mutual calls end.
 */
#include "solving/sentences.h"

#include "support/text.h"

namespace lanternfold::solving {

std::string GetPositionsString(CellIndex cell) {
  return Sentence("r", RowOf(cell), "c", ColumnOf(cell));
}

std::string GetPositionsString(const CellList& cells) {
  std::string text;
  for (int i = 0; i < cells.Count(); ++i) {
    if (i > 0) text += i == cells.Count() - 1 ? " and " : ", ";
    text += GetPositionsString(cells[i]);
  }
  return text;
}

std::string GetPositionsString(CellSet cells) { return GetPositionsString(CellList::From(cells)); }

std::string GetNumbersString(DigitSet numbers) {
  std::string text;
  for (int number : numbers) text += Sentence(text.empty() ? "" : "/", number);
  return text;
}

std::string GetUnitString(Unit unit) { return Sentence(unit.kind, " ", unit.number); }

std::string CapitalizeString(std::string_view text) {
  // Must come first: substr(1) on an empty view throws std::out_of_range.
  if (text.empty()) return "";
  return ToUpper(text.substr(0, 1)) + ToLower(text.substr(1));
}

}  // namespace lanternfold::solving
