#include "play/controller/cell_taps.h"

#include "play/controller/entry.h"
#include "play/controller/line_drawing.h"
#include "play/controller/selection.h"
#include "play/puzzle_manager.h"

namespace lanternfold {
namespace {

using Change = Drag::Change;

}  // namespace

void CellTaps::OnCellSelected(CellObject& cell) {
  ToolState& tools = manager_.tools;
  if (!IsToolMode()) tools.currentlySelectedNumber = kNoNumber;

  if (tools.IsEraser()) {
    Erase(cell);
  } else if (tools.IsDrawingLines()) {
    selection_.Clear();
    if (ContextOptions::lineCenter) lines_.DrawLine(cell.GetPosition());
  } else if (tools.multipleSelection) {
    selection_.Toggle(cell, drag_);
  } else if (tools.IsXTool()) {
    FinishMark(MarkX(cell));
  } else if (tools.IsOneNineTool()) {
    FinishMark(MarkOneNine(cell));
  } else if (IsToolMode()) {
    UseChosenNumber(cell);
  } else {
    selection_.Pick(cell, drag_);
  }
}

void CellTaps::EndDrag() {
  drag_ = {};
  selection_.EndDrag();
}

void CellTaps::Erase(CellObject& cell) {
  selection_.Add(cell);
  manager_.OnEraserSelected();
  selection_.Clear();
}

void CellTaps::UseChosenNumber(CellObject& cell) {
  const ToolState& tools = manager_.tools;
  if (manager_.IsHighlighter()) {
    FinishMark(tools.highlighterType == HighlighterType::Stamp ? Stamp(cell) : Paint(cell));
  } else if (IsDigitTool(tools.InEffect()) && tools.currentlySelectedNumber != kNoNumber) {
    EnterDigit(cell);
  }
}

void CellTaps::EnterDigit(CellObject& cell) {
  const ToolState& tools = manager_.tools;
  const int number = tools.Signed(tools.currentlySelectedNumber);
  if (manager_.IsNotes()) cell.SetNotesNotation(entry::NotationOf(tools.InEffect()));
  const CellRules rules = entry::RulesInForce().For(cell.GetCell(), cell.HighestDigit());
  const bool hasIt = manager_.IsNotes() ? entry::HasNote(cell.Entries(), rules, number)
                                        : cell.GetValue() == number;
  if (drag_.Over(hasIt) == Change::None) return;

  selection_.Add(cell);
  manager_.OnNumberSelected(number);
  selection_.anchor = &cell;
  selection_.Clear();
}

bool CellTaps::MarkX(CellObject& cell) {
  const Change change = drag_.Over(cell.IsBackgroundX());
  if (change == Change::None || !cell.CanShowStamp()) return false;
  cell.SetBackgroundX(change == Change::Add);
  return true;
}

bool CellTaps::MarkOneNine(CellObject& cell) {
  const Change change = drag_.Over(cell.ContainsCenterNote(kOneNineNote));
  if (change == Change::None) return false;
  cell.SetNotesNotation(CellObject::NotesNotation::NotesCenter);
  change == Change::Add ? cell.AddNote(kOneNineNote) : cell.RemoveNote(kOneNineNote);
  return true;
}

bool CellTaps::Stamp(CellObject& cell) {
  const Change change = drag_.Over(
      entry::HasStamp(cell.Entries(), ContextOptions::stampIndex, entry::RulesInForce()));
  if (change == Change::None) return false;
  cell.SetStamp(ContextOptions::stampIndex, change == Change::Remove,
                ContextOptions::stampColorIndex);
  return true;
}

bool CellTaps::Paint(CellObject& cell) {
  const int color = manager_.tools.currentlySelectedNumber;
  const EntryRules rules = entry::RulesInForce();
  if (!entry::IsInPalette(color, rules)) return false;
  const bool removes = drag_.Over(entry::HasColor(cell.Entries(), color)) == Change::Remove;
  if (!removes && (drag_.isRemoving || !entry::NeedsColor(cell.Entries(), color, rules))) {
    return false;
  }
  cell.SetHighlight(removes ? -color : color);
  return true;
}

void CellTaps::FinishMark(bool changed) {
  if (changed) manager_.OnGameStateChanged();
  selection_.Clear();
}

}  // namespace lanternfold
