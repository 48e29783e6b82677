/*
 * Works out what a press or a drag over a cell does under the current tool. Selection and line
 * drawing are carried out here directly, while changes to the cell come back as a CellTap for the
 * caller to apply. One Drag is shared by the tools that mark cells and by the selection: the press
 * fixes whether the stroke adds or removes, and later cells follow that direction. EndDrag must
 * run between strokes, or the next press would be taken as part of the old one.
 */
#include "play/controller/cell_taps.h"

#include "board/cells/cell_object.h"
#include "play/controller/entry.h"
#include "play/controller/line_drawing.h"
#include "play/controller/selection.h"
#include "services/settings_manager.h"

namespace lanternfold {
namespace {

using Change = Drag::Change;

// The X setting also decides where the tool may put an X on or take it off. Under "empty cells
// only" notes of either kind keep a cell from counting as empty, so a noted cell keeps the X it
// has, even where double notation still shows that X over centre notes.
bool TakesX(const CellEntries& entries) {
  using DisplayX = SettingsManager::DisplayX;
  const DisplayX display = SettingsManager::instance->displayX;
  if (display == DisplayX::Always) return true;
  const bool hasNotes = !entries.notes.empty() || !entries.secondaryNotes.empty();
  return entries.value <= 0 && (display == DisplayX::NotedCells || !hasNotes);
}

// The selection is cleared even when the cell stays as it is, so `next` being none still has an
// effect.
CellTap Mark(std::optional<PlayState> next) {
  const bool isMove = next.has_value();
  return {.next = std::move(next), .isMove = isMove, .clearsSelection = true};
}

}  // namespace

struct CellTaps::Press {
  const CellObject& cell;
  const PlayState& state;
  const PuzzleGrid& puzzle;
  const EntryRules& rules;
  Tool tool;  // In effect, with the modifier keys held.

  GridPosition Position() const { return cell.GetPosition(); }
  const CellEntries& Entries() const { return cell.Entries(); }
};

CellTap CellTaps::OnCellSelected(CellObject& cell, const PlayState& state, const PuzzleGrid& puzzle,
                                 const EntryRules& rules, Modifiers held) {
  const Press press{cell, state, puzzle, rules, tools_.InEffect(held)};
  // The order of these branches sets which tool wins: the eraser comes before lines, lines before
  // multiple selection, and that before the tools that mark cells.
  if (tools_.IsEraser()) return {.erases = true, .clearsSelection = true};
  if (tools_.IsDrawingLines(press.tool)) {
    selection_.Clear();
    // With lines set to join corners the press still clears the selection, but starts no line from
    // the cell.
    if (ContextOptions::lineCenter) lines_.DrawLine(cell.GetPosition());
  } else if (tools_.multipleSelection) {
    selection_.Toggle(cell, drag_);
  } else if (tools_.IsXTool()) {
    return Mark(MarkX(press));
  } else if (tools_.IsOneNineTool()) {
    return Mark(MarkOneNine(press));
  } else if (IsToolMode()) {
    return UseChosenNumber(press);
  } else {
    selection_.Pick(cell, drag_, held);
  }
  return {};
}

void CellTaps::EndDrag() {
  drag_ = {};
  selection_.EndDrag();
}

CellTap CellTaps::UseChosenNumber(const Press& press) {
  if (press.tool == Tool::Highlighter) {
    return Mark(tools_.highlighterType == HighlighterType::Stamp ? Stamp(press) : Paint(press));
  }
  if (IsDigitTool(press.tool) && tools_.currentlySelectedNumber != kNoNumber) {
    return EnterDigit(press);
  }
  return {};
}

// A note goes in as the note tool writes it, so the cell takes that notation first, even when the
// drag passes it by.
CellTap CellTaps::EnterDigit(const Press& press) {
  const int number = ToolState::Signed(tools_.currentlySelectedNumber, press.tool);
  const bool isNote = IsNoteTool(press.tool);
  CellTap tap;
  if (isNote) {
    tap.next = entry::ChooseNotation(press.state, press.puzzle, press.Position(),
                                     entry::NotationOf(press.tool));
  }
  // The note is looked up in the state that will be shown first, with the notation already chosen.
  // The reference points into `tap`, so `next` must not be replaced while it is in use.
  const PlayState& shown = tap.next ? *tap.next : press.state;
  const CellEntries& entries = shown.cells[press.cell.stateIndex];
  const CellRules rules = press.rules.For(press.cell.GetCell(), press.cell.HighestDigit());
  const bool hasIt = isNote ? entry::HasNote(entries, rules, number) : entries.value == number;
  // The tap may still carry the chosen notation here, but with no number and with isMove left
  // false.
  if (drag_.Over(hasIt) == Change::None) return tap;
  tap.number = number;
  tap.clearsSelection = true;
  return tap;
}

std::optional<PlayState> CellTaps::MarkX(const Press& press) {
  // Over comes before TakesX because it also records the stroke's direction. A press on a cell
  // that refuses the X thus still decides what happens to the cells dragged over afterwards.
  const Change change = drag_.Over(press.cell.IsBackgroundX());
  if (change == Change::None || !TakesX(press.Entries())) return std::nullopt;
  return entry::MarkX(press.state, press.puzzle, press.Position(), change == Change::Add);
}

std::optional<PlayState> CellTaps::MarkOneNine(const Press& press) {
  const Change change = drag_.Over(press.cell.ContainsCenterNote(kOneNineNote));
  if (change == Change::None) return std::nullopt;
  return entry::MarkOneNine(press.state, press.puzzle, press.Position(), change == Change::Add,
                            press.rules);
}

std::optional<PlayState> CellTaps::Stamp(const Press& press) {
  const int stamp = ContextOptions::stampIndex;
  const Change change = drag_.Over(entry::HasStamp(press.Entries(), stamp, press.rules));
  if (change == Change::None) return std::nullopt;
  return entry::MarkStamp(press.state, press.puzzle, press.Position(), stamp, change == Change::Add,
                          press.rules);
}

std::optional<PlayState> CellTaps::Paint(const Press& press) {
  const int color = tools_.currentlySelectedNumber;
  if (!entry::IsInPalette(color, press.rules)) return std::nullopt;
  // Adding is decided by NeedsColor, because Over alone would miss a cell that has the colour
  // among others. With paintAdds off, a stroke adding 3 that passes a cell with {3, 5} gets None
  // from Over, yet the cell is still painted. A press on that same cell begins a removing stroke
  // instead, and isRemoving then keeps it from painting cells that lack the colour.
  const bool removes = drag_.Over(entry::HasColor(press.Entries(), color)) == Change::Remove;
  if (!removes && (drag_.isRemoving || !entry::NeedsColor(press.Entries(), color, press.rules))) {
    return std::nullopt;
  }
  return entry::MarkColor(press.state, press.puzzle, press.Position(), color, !removes,
                          press.rules);
}

}  // namespace lanternfold
