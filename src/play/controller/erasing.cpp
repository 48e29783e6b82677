#include "play/controller/erasing.h"

#include <algorithm>
#include <initializer_list>

namespace lanternfold::entry {
namespace {

// A layer goes by the name of the tool that writes it.
bool HasLayer(const CellObject& cell, Tool layer) {
  switch (layer) {
    case Tool::FillCell:
      return cell.GetValue() > 0 && IsOpen(cell);
    case Tool::NoteCorner:
      return cell.GetCornerNoteCount() > 0;
    case Tool::NoteCenter:
      return cell.GetCenterNoteCount() > 0;
    case Tool::Highlighter:
      return cell.GetNumHighlights() > 0 || cell.GetStampIndex() > 0;
    default:
      return false;
  }
}

Tool OwnLayer(const ToolState& tools) {
  using NoteType = SettingsManager::DefaultNoteType;
  const Tool tool = tools.InEffect();
  if (tool != Tool::FillCell || tools.currentNoteType == NoteType::Full) return tool;
  return tools.currentNoteType == NoteType::Center ? Tool::NoteCenter : Tool::NoteCorner;
}

Tool LayerToErase(Cells cells, const ToolState& tools) {
  for (Tool layer : {OwnLayer(tools), Tool::FillCell, Tool::NoteCenter, Tool::NoteCorner}) {
    const auto hasLayer = [&](const CellObject* cell) { return HasLayer(*cell, layer); };
    if (std::ranges::any_of(cells, hasLayer)) return layer;
  }
  return Tool::Highlighter;
}

bool Delete(Cells cells, std::initializer_list<Tool> layers) {
  bool changed = false;
  for (CellObject* cell : cells) {
    for (Tool layer : layers) {
      if (layer != Tool::FillCell || IsOpen(*cell)) changed |= cell->Delete(layer, false);
    }
  }
  return changed;
}

bool EraserPartialClear(Cells cells, const ToolState& tools, LineDrawing& lines) {
  const Tool layer = LayerToErase(cells, tools);
  if (layer != Tool::Highlighter) return Delete(cells, {layer});

  std::vector<GridPosition> positions;
  for (const CellObject* cell : cells) positions.push_back(cell->GetPosition());
  const bool linesWent = lines.RemoveDrawnLinesAtPositions(positions);
  return Delete(cells, {Tool::Highlighter, Tool::XTool}) || linesWent;
}

bool EraserFullClear(Cells cells) {
  return Delete(
      cells, {Tool::FillCell, Tool::NoteCorner, Tool::NoteCenter, Tool::Highlighter, Tool::XTool});
}

}  // namespace

bool Erase(Cells cells, Press press, const ToolState& tools, LineDrawing& lines) {
  const bool tapClearsAll =
      SettingsManager::instance->eraserTap == SettingsManager::EraserTap::FullClear;
  return tapClearsAll == (press == Press::Tap) ? EraserFullClear(cells)
                                               : EraserPartialClear(cells, tools, lines);
}

void Recycle(Cells cells, Tool recycleTool) {
  const bool all = recycleTool == Tool::RecycleAll;
  for (CellObject* cell : cells) {
    if (all) cell->Clear(false);
    if (recycleTool == Tool::RecycleNotes) cell->ClearNotes();
    if (all || recycleTool == Tool::RecycleHighlights) cell->SetHighlight(0);
    if (all || recycleTool == Tool::RecycleXs) cell->SetBackgroundX(false);
  }
}

}  // namespace lanternfold::entry
