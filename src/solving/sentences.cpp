#include "solving/sentences.h"

#include <cctype>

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
  std::string capitalized(text);
  if (!capitalized.empty()) {
    capitalized[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalized[0])));
  }
  return capitalized;
}

}  // namespace lanternfold::solving
