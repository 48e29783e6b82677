/*
 * Builds a PuzzleGrid from puzzle text. Each record's key is looked up in `kKeys`, and the reader
 * found there checks the fields and writes them into a shared Draft. Only when all records are in
 * does ParsePuzzleGrid add the standard boxes, since they depend on the cells and the style, which
 * may stand anywhere in the text. The index from cells to regions comes last, because it needs the
 * final list of regions.
 */
#include "model/puzzle/cell_array.h"
#include "model/puzzle/format_error.h"
#include "model/puzzle/puzzle_grid.h"
#include "model/puzzle/puzzle_text.h"
#include "support/lists.h"
#include "support/text.h"

namespace lanternfold {
namespace {

using puzzle_text::Record;

// Clues and lines may lie outside the board, but a coordinate this far out is damage.
constexpr puzzle_text::CoordinateRange kCoordinates = {-99, 99};
constexpr int kSmallGridSize = 6;

// A puzzle while its text is being read.
struct Draft {
  // Shared from the start, because lines are given this pointer while reading is still under way.
  std::shared_ptr<PuzzleGrid> grid = std::make_shared<PuzzleGrid>();
  // Runs parallel to the front of `cellContainers`: one entry for each region read from the text,
  // none for the standard boxes that follow.
  std::vector<int> regionLineNumbers;

  // `draft->` reaches the grid and `draft.` the draft's own fields. The grid stays writable even
  // through a const Draft, which BuildInverseCellContainerMap uses.
  PuzzleGrid* operator->() const { return grid.get(); }
};

void ReadRules(const Record& record, Draft& draft) {
  std::string& rules = draft->customRules;
  // The first rule replaces blank text; each later one is appended after an empty line, so several
  // rule records add up.
  if (Trim(rules).empty()) {
    rules = record.FreeText();
  } else {
    rules += "\n\n" + record.FreeText();
  }
}

void ReadCell(const Record& record, Draft& draft) {
  // Field 0 is the key, so "cell:1:2:7:true" means row 1, column 2 and digit 7. The last field is
  // optional.
  const Cell cell{record.RowAndColumn(1), record.Digit(3), record.Truth(4), record.TextOr(5, "")};
  if (!draft->cells.Add(cell.position, cell)) {
    record.Fail("Grid already contains a cell at position: " + cell.position.ToString());
  }
}

void ReadClue(const Record& record, Draft& draft) {
  const PuzzleClue clue{record.RowAndColumn(1), record.Text(3), record.TextOr(4, "sandwich"),
                        record.TextOr(5, "")};
  if (!draft->clues.Add(clue.position, clue)) {
    record.Fail("Grid already contains a clue at position: " + clue.position.ToString());
  }
}

void ReadCage(const Record& record, Draft& draft) {
  // The cage is filled in place, so a bad field leaves it half read; the exception then abandons
  // the whole draft.
  Cage& cage = draft->cages.emplace_back();
  for (size_t field = 1; field < record.FieldCount(); ++field) {
    const std::string token = record.Text(field);
    if (token == "hideSum") {
      cage.hideSum = true;
    } else if (token.starts_with("override")) {
      const std::vector<std::string_view> sides = Split(token, '=');
      cage.overrideNumber = true;
      // "override=12" splits into two sides and gives 12. Without "=" the whole token goes to
      // ToNumber, which rejects it and quotes it in the message.
      cage.num = record.ToNumber(sides.size() > 1 ? sides[1] : sides[0]);
    } else {
      cage.AddPosition(record.Position(field));
    }
  }
}

void ReadRegion(const Record& record, Draft& draft) {
  CellContainer& region = draft->cellContainers.emplace_back();
  for (GridPosition position : record.PositionsFrom(1)) region.AddPosition(position);
  // Must be added once for each region, or errors found later would name the wrong line.
  draft.regionLineNumbers.push_back(record.LineNumber());
}

void AddLine(Line line, Draft& draft) {
  // Comes before the line is stored, because the list receives a copy.
  line.SetGrid(draft.grid);
  // A type "a/b" is filed under the family "a", while the line itself keeps its full type.
  draft->allLines.Edit(Split(line.lineType, '/').front()).push_back(line);
}

void ReadClone(const Record& record, Draft& draft) {
  const int index = record.Number(1);
  // Regions with the same index gather in one list, which is created on first use.
  draft->clones[index].push_back({index, record.PositionsFrom(2)});
}

void ReadFog(const Record& record, Draft& draft) {
  for (GridPosition position : record.PositionsFrom(1)) draft->startingFog.push_back(position);
}

void ReadClearing(const Record& record, Draft& draft) {
  std::vector<GridPosition>& fog = draft->startingFog;
  // The record lists the clear cells, so the fog first receives all positions and then loses the
  // listed ones.
  fog.insert(fog.end(), kAllPositions.begin(), kAllPositions.end());
  for (GridPosition position : record.PositionsFrom(1)) RemoveFirst(fog, position);
}

// "evenCell" fills the overlay "even", and so on; the two trio keys name theirs as they stand.
void ReadOverlay(const Record& record, Draft& draft) {
  draft->cellOverlays[ReplaceAll(record.Key(), "Cell", "")].push_back(record.RowAndColumn(1));
}

void ReadStamp(const Record& record, Draft& draft) {
  draft->cellOverlays[record.Text(1)].push_back(record.RowAndColumn(2));
}

void ReadCellData(const Record& record, Draft& draft) {
  const GridPosition position = record.Position(2);
  // A second record for the same position replaces the first, where ReadCell and ReadClue would
  // fail. ReadCornerData does the same.
  draft->cellData[position] = {position, record.Text(1), record.Text(3)};
}

void ReadCornerData(const Record& record, Draft& draft) {
  const GridPosition position = record.Position(2);
  draft->cornerData[position] = {position, record.Text(1), record.Text(3)};
}

void ReadEdge(const Record& record, Draft& draft) {
  // Fields 1 and 2 give one cell, fields 3 and 4 the other, and field 5 the name of the mark.
  draft->overrideEdgeTypes.Set(record.RowAndColumn(1), record.RowAndColumn(3),
                               EdgeTypeFromName(record.Text(5)));
}

void ReadSeries(const Record& record, Draft& draft) {
  // The key and three fields are needed. A shorter record is ignored without an error, and the
  // puzzle then belongs to no series.
  if (record.FieldCount() > 3)
    draft->wormPreview = {record.Text(1), record.Number(2), record.Text(3)};
}

// A repeated single value such as "title" overwrites the earlier one, while "variant", "tag" and
// "hint" collect. Keys that share ReadOverlay are told apart there by the record's own key.
constexpr puzzle_text::KeyReader<Draft> kKeys[] = {
    {"title", [](auto& record, auto& draft) { draft->info.title = record.Text(1); }},
    {"author", [](auto& record, auto& draft) { draft->info.author = record.Text(1); }},
    {"releaseDate", [](auto& record, auto& draft) { draft->info.releaseDate = record.Text(1); }},
    {"style", [](auto& record, auto& draft) { draft->info.style = record.Text(1); }},
    {"difficulty", [](auto& record, auto& draft) { draft->info.difficulty = record.Number(1); }},
    {"variant", [](auto& record, auto& draft) { draft->variants.push_back(record.Text(1)); }},
    {"tag", [](auto& record, auto& draft) { draft->tags.push_back(record.Text(1)); }},
    {"customString",
     [](auto& record, auto& draft) { draft->customStrings.push_back(record.Text(1)); }},
    {"customRule", ReadRules},
    {"customRules", ReadRules},
    {"hint", [](auto& record, auto& draft) { draft->hints.push_back(record.FreeText()); }},
    {"cell", ReadCell},
    {"clue", ReadClue},
    {"cage", ReadCage},
    {"cellContainer", ReadRegion},
    {"line", [](auto& record, auto& draft) { AddLine(record.TypedLine(), draft); }},
    {"arrowLine", [](auto& record,
                     auto& draft) { AddLine(Line(record.PositionsFrom(1), kArrowFamily), draft); }},
    {"pillArrowLine",
     [](auto& record, auto& draft) {
       AddLine(Line(record.PositionsFrom(1), kPillArrowFamily), draft);
     }},
    {"clone", ReadClone},
    {"fogPositions", ReadFog},
    {"noFogPositions", ReadClearing},
    {"evenCell", ReadOverlay},
    {"oddCell", ReadOverlay},
    {"minCell", ReadOverlay},
    {"maxCell", ReadOverlay},
    {"trioCircle", ReadOverlay},
    {"trioSquare", ReadOverlay},
    {"stamp", ReadStamp},
    {"cellData", ReadCellData},
    {"cornerData", ReadCornerData},
    {"edgeType", ReadEdge},
    {"wormPreview", ReadSeries},
    {"magicSquareDiagonals", [](auto&, auto& draft) { draft->isMagicSquare = true; }},
};

// Boxes three columns wide, in reading order, and so are the cells of each.
std::vector<CellContainer> WideBoxes(int gridSize) {
  // A box has as many cells as the grid has rows, so at three columns wide it is gridSize / 3 rows
  // high: 3 for size 9 and 2 for size 6.
  const int boxRows = gridSize / kBoxSize;
  const int boxesAcross = gridSize / kBoxSize;
  std::vector<CellContainer> boxes(gridSize);
  for (int row = 0; row < gridSize; ++row) {
    for (int column = 0; column < gridSize; ++column) {
      // The integer division must come before the multiplication. In size 6, row 3 and column 4,
      // counted from 0, give 3 / 2 * 2 + 4 / 3 = 3, so cell (4, 5) goes to the fourth box.
      boxes[row / boxRows * boxesAcross + column / kBoxSize].AddPosition({row + 1, column + 1});
    }
  }
  return boxes;
}

void AddStandardBoxes(PuzzleGrid& grid) {
  const int size = grid.GetGridSize();
  // A text without cells has size 0 and is refused here as well. The error carries no line number,
  // since no single record is to blame.
  if (size != kGridSize && size != kSmallGridSize)
    throw FormatError("invalid grid size: " + std::to_string(size));
  const bool upright = size == kSmallGridSize && grid.HasStyleConstraint("vertical_six_by_six");
  for (CellContainer& box : WideBoxes(size)) {
    if (upright) {
      // Mirroring the square grid in its diagonal turns boxes of two rows by three columns into
      // three rows by two, and they still cover each cell once.
      for (GridPosition& position : box.cellPositions) std::swap(position.row, position.column);
    }
    grid.cellContainers.push_back(std::move(box));
  }
}

void BuildInverseCellContainerMap(const Draft& draft) {
  for (size_t region = 0; region < draft->cellContainers.size(); ++region) {
    for (GridPosition position : draft->cellContainers[region].GetPositions()) {
      if (!draft->cells.contains(position)) {
        const std::string reason = "no cell at position " + position.ToString();
        const std::vector<int>& lines = draft.regionLineNumbers;
        // The text's own regions come first in the list, so an index below the count of line
        // numbers has a line to report.
        throw region < lines.size() ? FormatError(reason, lines[region]) : FormatError(reason);
      }
      draft->inverseCellContainersMap[position].push_back(region);
    }
  }
}

}  // namespace

std::shared_ptr<PuzzleGrid> PuzzleGrid::ParsePuzzleGrid(std::string_view text) {
  Draft draft;
  puzzle_text::Read(text, kCoordinates, kKeys, draft);
  // The size check sits in AddStandardBoxes, so an irregular puzzle skips it too. Any other puzzle
  // gets the boxes in addition to regions of its own.
  if (!draft->HasStyleConstraint("irregular")) AddStandardBoxes(*draft.grid);
  BuildInverseCellContainerMap(draft);
  return draft.grid;
}

}  // namespace lanternfold
