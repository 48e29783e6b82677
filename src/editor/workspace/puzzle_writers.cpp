/*
 * Builds the texts of puzzle files from small helpers that return finished records, line ends
 * included. The three public functions join these in their own order, and each hands CellRecords a
 * function for the last field of a cell. Blank lines are part of the layout, so a helper that may
 * answer nothing has to bring its own.
 */
#include "editor/workspace/puzzle_writers.h"

#include "editor/workspace/edge_pairs.h"
#include "support/lists.h"
#include "support/numbers.h"

namespace lanternfold {
namespace {

using CellType = PE_PuzzleGrid::CellType;

std::string RowAndColumn(GridPosition position, char between) {
  return std::to_string(position.row) + between + std::to_string(position.column);
}

// The positions (1,1) and (1,2) turn "cage" into "cage:1,1:1,2" and a line end. The record is
// taken by value because it grows into the result.
std::string PathRecord(std::string record, const std::vector<GridPosition>& positions) {
  for (GridPosition position : positions) record += ':' + RowAndColumn(position, ',');
  return record + '\n';
}

std::string StyleRecord(const PE_PuzzleGrid& grid) { return "style:" + grid.style + '\n'; }

std::string SumRecord(std::string_view sumText, std::string_view after) {
  // Empty text, or text that is no integer, counts as 0 and leaves the record out together with
  // its blank lines.
  if (ParseInt(sumText).value_or(0) <= 0) return {};
  return "\nsum:" + std::string(sumText) + '\n' + std::string(after);
}

std::string LineRecords(const PE_PuzzleGrid& grid, std::string_view afterFamily = {}) {
  std::string text;
  for (const std::string& family : grid.GetLineTypes()) {
    for (const Line& line : grid.GetLines(family)) {
      text += PathRecord("line:" + family, line.GetPositions());
    }
    // Follows the last line of each family, so a caller can set the families apart with a blank
    // line.
    text += afterFamily;
  }
  return text;
}

std::string CageRecords(const PE_PuzzleGrid& grid) {
  std::string text;
  for (const Cage& cage : grid.cages) text += PathRecord("cage", cage.GetPositions());
  return text;
}

std::string ParityRecords(const PE_PuzzleGrid& grid) {
  std::string text;
  for (GridPosition cell : grid.evenCells) text += "evenCell:" + RowAndColumn(cell, ':') + '\n';
  for (GridPosition cell : grid.oddCells) text += "oddCell:" + RowAndColumn(cell, ':') + '\n';
  return text;
}

// A mark that the generator does not know goes without a name, which reads as a bare edge.
std::string EdgeRecords(const PE_PuzzleGrid& grid) {
  using enum EdgeType;
  constexpr EdgeType kNamed[] = {KropkiWhiteDot, KropkiBlackDot, XEdge, VEdge};
  std::string text;
  for (const auto& [first, second, type] : GetEdgeDotPairs(grid)) {
    text += "edgeType:" + RowAndColumn(first, ':') + ':' + RowAndColumn(second, ':') + ':';
    if (ListContains(kNamed, type)) text += EdgeTypeName(type);
    text += '\n';
  }
  return text;
}

// The nine rows with an empty line between each two. `lastField` answers a cell's last field.
template <class LastField>
std::string CellRecords(const PE_PuzzleGrid& grid, LastField lastField) {
  std::string text;
  for (GridPosition cell : kAllPositions) {
    // Rows 2 to 9 get an empty line before their first cell, which relies on kAllPositions going
    // row by row. A given 5 in the top left corner reads "cell:1:1:5:given" in the editor dialect
    // and "cell:1:1:5:true" in the game dialect.
    if (cell.column == 1 && cell.row > 1) text += '\n';
    text += "cell:" + RowAndColumn(cell, ':') + ':' + std::to_string(grid.cells[cell]) + ':';
    text += lastField(cell);
    text += '\n';
  }
  return text;
}

std::string_view TypeWord(CellType type) {
  if (type == CellType::Generic) return "generic";
  // Any type besides Generic and Given is written as "empty".
  return type == CellType::Given ? "given" : "empty";
}

std::string_view TruthWord(bool truth) { return truth ? "true" : "false"; }

}  // namespace

std::string PartialPuzzleText(const PE_PuzzleGrid& grid, std::string_view sumText) {
  const auto type = [&](GridPosition cell) { return TypeWord(grid.cellTypes[cell]); };
  // With a sum of 15 there is one blank line before the sum and one after it; without a sum, just
  // one between style and cells.
  return StyleRecord(grid) + SumRecord(sumText, "") + '\n' + CellRecords(grid, type) + '\n' +
         LineRecords(grid) + CageRecords(grid) + ParityRecords(grid);
}

std::string CompletePuzzleText(const PE_PuzzleGrid& grid, std::string_view sumText) {
  const auto isGiven = [&](GridPosition cell) {
    // A digit of the type Generic is written as "false" here: the game dialect has no word for it.
    return TruthWord(grid.cellTypes[cell] == CellType::Given);
  };
  return StyleRecord(grid) + '\n' + SumRecord(sumText, "\n") + ParityRecords(grid) +
         LineRecords(grid, "\n") + CageRecords(grid) + (grid.cages.empty() ? "" : "\n") +
         CellRecords(grid, isGiven) + '\n';
}

std::string GeneratedPuzzleText(const PE_PuzzleGrid& grid) {
  // Goes by the flags in givens, where CompletePuzzleText goes by cellTypes, so the two can differ
  // for the same grid.
  const auto isGiven = [&](GridPosition cell) { return TruthWord(grid.givens[cell]); };
  const std::string analysis =
      grid.analysisData ? "analysis:" + grid.analysisData->ToString() + "\n\n" : "";
  return StyleRecord(grid) + '\n' + analysis + LineRecords(grid) + CageRecords(grid) +
         ParityRecords(grid) + EdgeRecords(grid) + '\n' + CellRecords(grid, isGiven);
}

}  // namespace lanternfold
