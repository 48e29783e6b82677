#pragma once

#include "board/cells/cell_object.h"
#include "board/tool.h"
#include "play/controller/context_options.h"
#include "services/settings_manager.h"

namespace lanternfold {

// `currentlySelectedNumber` while no digit is chosen. With the 1/9 tool on it is kOneNineNote.
inline constexpr int kNoNumber = 0;

// In tool mode the player chooses a digit or a tool and then taps cells. Every other control mode
// plays as selection mode: cells first, then the digit.
constexpr bool IsToolMode(SettingsManager::ControlMode mode) {
  return mode == SettingsManager::ControlMode::ToolMode;
}
// In the control mode of the settings.
bool IsToolMode();

constexpr bool IsNoteTool(Tool tool) {
  return tool == Tool::NoteCorner || tool == Tool::NoteCenter;
}
constexpr bool IsDigitTool(Tool tool) { return tool == Tool::FillCell || IsNoteTool(tool); }

// The modifier keys held as a tool is used. Control stands in for centre notes, shift for corner
// notes, and both together for the highlighter.
struct Modifiers {
  bool control = false;
  bool shift = false;
};

// What the player has in hand. It changes no cell and repaints no button.
struct ToolState {
  Tool currentTool = Tool::FillCell;
  HighlighterType highlighterType = HighlighterType::Normal;
  // What a digit becomes when FillCell meets several cells.
  SettingsManager::DefaultNoteType currentNoteType = SettingsManager::DefaultNoteType::Corner;

  // The digit or colour chosen on the pad.
  int currentlySelectedNumber = 1;
  // In selection mode, whether that digit lights up on the board while nothing is selected.
  bool highlightCurrentlySelectedNumber = false;
  // Colour numbers, from 1.
  int highlighterIndex = 1;
  int lineHighlighterIndex = 1;

  bool multipleSelection = false;
  // In tool mode these three are switches over the current tool, at most one of them on.
  bool eraser = false;
  bool xTool = false;
  bool oneNineNote = false;

  // The current tool, unless held modifier keys stand in for it.
  Tool InEffect(Modifiers held) const;
  bool IsEraser() const { return eraser || currentTool == Tool::Eraser; }
  bool IsXTool() const { return xTool || currentTool == Tool::XTool; }
  bool IsOneNineTool() const { return oneNineNote || currentTool == Tool::OneNineNote; }
  bool IsDrawingLines(Tool inEffect) const;
  // `digit` as the tool in effect enters it: below zero for a negative note.
  static int Signed(int digit, Tool inEffect);

  // Takes up a tool or flips a switch. Not for the tools that act at once: recycle, undo, redo.
  void Select(Tool tool, SettingsManager::ControlMode mode);
  // Steps the option of the tool in effect: note type, note sign or highlighter type.
  void StepOption(Tool inEffect);
  void SetNoteType(SettingsManager::DefaultNoteType type);

  // The neighbours in the ring of digits, corner notes, centre notes and highlighter.
  Tool NextInRing() const;
  Tool PreviousInRing() const;
};

}  // namespace lanternfold
