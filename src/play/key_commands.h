#pragma once

// What the keyboard asks of play. InputManager finds it in the scene by this interface.

#include "model/puzzle/grid_position.h"
#include "play/controller/tool_state.h"
#include "play/play_commands.h"

namespace lanternfold {

// What a key held during an arrow move puts on the cell moved to.
enum class MoveMark { None, OneNine, X, Color };

// The panels' commands, and those that only keys give.
class KeyCommands : public PlayCommands {
 public:
  // While paused, the keys reach neither the board nor the tools.
  virtual bool IsPaused() const = 0;

  // The first press only shows where the anchor is. A mark selects the cell moved to alone and
  // marks it; otherwise a modifier held, or the multiple selection tool, adds it to the selection.
  virtual void MoveSelection(GridPosition delta, Modifiers held, MoveMark mark) = 0;
  // Selects every cell, or with `selectAll` false clears the selection and the digit's light.
  virtual void SelectAllCells(bool selectAll) = 0;
  // A digit key: a digit, or a note with the sign of the note tool in effect.
  virtual void OnNumberSelectedKeyPress(int digit) = 0;
  // Steps the option of the tool in effect: note type, note sign or highlighter type.
  virtual void ToggleContextButtons() = 0;
  // A modifier key went down or up, so another tool may be in effect.
  virtual void OnModifiersChanged() = 0;
  // A puzzle's author may fill in the solution to see how it looks.
  virtual void FillInSolution() = 0;

 protected:
  ~KeyCommands() = default;
};

}  // namespace lanternfold
