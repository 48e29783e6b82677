/*
 * Chooses the cells' background colours, their error flags and the drawing order of the marks
 * around the fog. Highlighting first settles on one digit and one set of seen cells, then gives
 * each board cell a single colour by priority. Seen cells and clashes both come from
 * RestrictedCells, which is given the current fog so that hidden content does not show through the
 * colours.
 */
#include "play/controller/highlights.h"

#include <algorithm>

#include "services/theme/theme_manager.h"
#include "support/lists.h"

namespace lanternfold {
namespace {

// The digit that all selected cells hold or, without a selection, the one in hand; else 0.
int DigitInQuestion(const Selection& selection, const ToolState& tools) {
  if (selection.IsEmpty()) {
    const bool shown =
        IsToolMode() ? IsDigitTool(tools.currentTool) : tools.highlightCurrentlySelectedNumber;
    return shown ? tools.currentlySelectedNumber : 0;
  }
  // A mixed selection gives 0, and so does one of empty cells: 5 and 5 give 5, but 5 and an empty
  // cell give 0.
  const int first = selection.Cells().front()->GetValue();
  const auto holdsFirst = [&](const CellObject* cell) { return cell->GetValue() == first; };
  return std::ranges::all_of(selection.Cells(), holdsFirst) ? first : 0;
}

std::vector<CellObject*> CellsSeenByAll(const PlayBoard& board, const Selection& selection) {
  const auto area = SettingsManager::instance->highlightArea;
  // Without the exit for an empty selection, the list below would never be narrowed and the whole
  // board would count as seen.
  if (selection.IsEmpty() || area == Settings::HighlightArea::Off ||
      (area == Settings::HighlightArea::SingleSelectionOnly && selection.Count() > 1)) {
    return {};
  }
  const auto fog = board.FogPositions();
  // Starts from the whole board and, for each selected cell, keeps just the cells that this one
  // restricts too. The list can only shrink, so the loop stops once it is empty.
  std::vector<CellObject*> seen = board.cells;
  for (const CellObject* selected : selection.Cells()) {
    if (seen.empty()) break;
    const auto restricted = board.RestrictedCells(*selected, selected->GetValue(), fog);
    std::erase_if(seen, [&](const CellObject* cell) { return !ListContains(restricted, cell); });
  }
  return seen;
}

bool IsMistake(const PlayBoard& board, const CellObject& cell,
               const std::vector<GridPosition>& fog) {
  const auto shown = SettingsManager::instance->showMistakes;
  const int digit = cell.GetValue();
  if (digit == 0 || shown == Settings::ShowMistakes::Off) return false;
  if (shown == Settings::ShowMistakes::On) return !cell.IsValueCorrect();
  // The remaining setting marks clashes alone: a wrong digit passes until a cell it restricts
  // holds the same one. The cell is in its own list and must be left out, or it would clash with
  // itself.
  return std::ranges::any_of(board.RestrictedCells(cell, digit, fog), [&](const auto* other) {
    return other != &cell && other->GetValue() == digit;
  });
}

// A quadruple of several digits would tell too much about a cell under fog.
bool HidesInAnyFog(const CornerData& corner) {
  return corner.cornerType == "quadruple" && corner.cornerInfo.size() > 1;
}

}  // namespace

void PaintHighlights(const PlayBoard& board, const Selection& selection, const ToolState& tools) {
  const Theme& theme = CurrentTheme();
  const auto numbers = SettingsManager::instance->highlightNumber;
  const int digit =
      numbers == Settings::HighlightNumber::Off ? 0 : DigitInQuestion(selection, tools);
  const bool showsNotes = digit > 0 && numbers == Settings::HighlightNumber::On;
  const auto seen = CellsSeenByAll(board, selection);

  const auto colorOf = [&](const CellObject& cell) {
    // The first match wins, so a selected cell that also holds the digit gets the main colour.
    if (selection.Contains(cell)) return theme.cellMainHighlight;
    if (digit > 0 && cell.GetValue() == digit) return theme.cellSecondaryHighlight;
    if (ListContains(seen, &cell)) return theme.cellTertiaryHighlight;
    if (showsNotes && cell.ContainsNote(digit)) return theme.cellQuaternaryHighlight;
    return theme.cellBackground.WithAlpha(0);
  };
  for (CellObject* cell : board.cells) cell->SetBackgroundColor(colorOf(*cell));
}

void PaintMistakes(const PlayBoard& board) {
  const auto fog = board.FogPositions();
  for (CellObject* cell : board.cells) cell->SetError(IsMistake(board, *cell, fog));
}

bool PaintFog(const PlayBoard& board) {
  // Comes first, because the positions read below must be those of the settled fog.
  const bool digitChanged = board.SettleFog(*board.puzzle);

  const auto fog = board.FogPositions();
  const auto isCovered = [&](GridPosition position) { return ListContains(fog, position); };
  for (const auto& edge : board.edgeObjects) {
    edge.UpdateSpriteOrder(!isCovered(edge.pos1) && !isCovered(edge.pos2));
  }
  for (auto* mark : board.cornerObjects) {
    const auto cells = mark->GetPositions();
    // With one of four cells covered, a quadruple of two digits goes behind the fog, while another
    // kind of corner mark stays in front until all four are covered.
    mark->UpdateSpriteOrder(HidesInAnyFog(mark->cornerData)
                                ? std::ranges::none_of(cells, isCovered)
                                : !std::ranges::all_of(cells, isCovered));
  }
  for (auto* mark : board.cellDataObjects) {
    mark->UpdateSpriteOrder(!isCovered(mark->GetPosition()));
  }
  return digitChanged;
}

}  // namespace lanternfold
