/*
 * Builds a grid for the solver from puzzle text. Each key in a table is paired with a small
 * reader, and ParsePuzzleGrid has puzzle_text::Read apply that table to one grid, which is the
 * only state the readers share. Readers for lines, cages and parity cells append to lists, while
 * those for style, sum and cells assign, so a later value replaces an earlier one.
 */
#include "model/puzzle/puzzle_text.h"
#include "model/solver_grid/pe_puzzle_grid.h"
#include "support/text.h"

namespace lanternfold {
namespace {

using puzzle_text::Record;

void ReadCell(const Record& record, PE_PuzzleGrid& grid) {
  using enum PE_PuzzleGrid::CellType;
  const GridPosition position = record.RowAndColumn(1);
  grid.cells[position] = record.Digit(3);
  // Case and surrounding blanks don't count, so " Given" is a given cell. A text that matches none
  // of the three names leaves the type as it was, though the digit above is already stored.
  const std::string type = ToLower(Trim(record.Text(4)));
  if (type == "generic") grid.cellTypes[position] = Generic;
  if (type == "given") grid.cellTypes[position] = Given;
  if (type == "empty") grid.cellTypes[position] = Empty;
}

// Unlike the game dialect, this one keeps the modifiers in the family's name.
void AddLine(const Line& line, PE_PuzzleGrid& grid) {
  grid.allLines.Edit(line.lineType).push_back(line);
}

void ReadEdge(const Record& record, PE_PuzzleGrid& grid) {
  const EdgeType type = EdgeTypeFromName(record.Text(5));
  // Only the two dots keep their type. Any other name still adds the edge, but as KropkiEmpty.
  const bool isDot = type == EdgeType::KropkiWhiteDot || type == EdgeType::KropkiBlackDot;
  grid.AddEdgeType(record.RowAndColumn(1), record.RowAndColumn(3),
                   isDot ? type : EdgeType::KropkiEmpty);
}

// A "line" record brings its own type, while the two arrow keys hold just positions and get their
// family here.
constexpr puzzle_text::KeyReader<PE_PuzzleGrid> kKeys[] = {
    {"style", [](auto& record, auto& grid) { grid.style = ToLower(Trim(record.Text(1))); }},
    {"sum", [](auto& record, auto& grid) { grid.sum = record.Number(1); }},
    {"cell", ReadCell},
    {"line", [](auto& record, auto& grid) { AddLine(record.TypedLine(), grid); }},
    {"arrowLine",
     [](auto& record, auto& grid) { AddLine(Line(record.PositionsFrom(1), kArrowFamily), grid); }},
    {"pillArrowLine",
     [](auto& record, auto& grid) {
       AddLine(Line(record.PositionsFrom(1), kPillArrowFamily), grid);
     }},
    {"cage", [](auto& record, auto& grid) { grid.cages.push_back(Cage(record.PositionsFrom(1))); }},
    {"evenCell",
     [](auto& record, auto& grid) { grid.evenCells.push_back(record.RowAndColumn(1)); }},
    {"oddCell", [](auto& record, auto& grid) { grid.oddCells.push_back(record.RowAndColumn(1)); }},
    {"edgeType", ReadEdge},
};

}  // namespace

PE_PuzzleGrid PE_PuzzleGrid::ParsePuzzleGrid(std::string_view text) {
  PE_PuzzleGrid grid;
  puzzle_text::Read(text, {1, kGridSize}, kKeys, grid);
  return grid;
}

}  // namespace lanternfold
