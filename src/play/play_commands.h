#pragma once

// What the puzzle screen's panels ask of play. They find it in the scene by this interface.

#include <string>

#include "board/tool.h"
#include "model/play/cell_entries.h"
#include "model/puzzle/puzzle_grid.h"
#include "play/controller/tool_state.h"
#include "play/level_launch.h"

namespace lanternfold {

// Where leaving a level leads unless the player chose another scene: the pack's level list.
inline constexpr const char* kLevelListScene = "LevelSelectNew";

// The commands of the puzzle screen's buttons and menus, and the few facts that they show. A
// panel may change what is in hand (`Tools`) and then says so; the board, the history and the
// repainting stay play's own.
class PlayCommands {
 public:
  // The puzzle being played and the level it came with. The panels may read them when they are
  // created.
  virtual const PuzzleGrid& GetPuzzle() const = 0;
  virtual const LevelLaunch& Launch() const = 0;

  // What the player has in hand.
  virtual ToolState& Tools() = 0;
  virtual const ToolState& Tools() const = 0;
  // With the modifier keys held now.
  virtual Tool GetCurrentTool() const = 0;
  // Placed as often as the grid is wide, rightly or not.
  virtual bool IsDigitComplete(int digit) const = 0;
  // What lights up on the board may have changed: the number in hand, or a setting.
  virtual void OnHighlightingChanged() = 0;
  // A tool or its option changed other than through OnToolSelected: the cells take presses as
  // it needs.
  virtual void OnToolChanged() = 0;

  // The tools.
  virtual void OnToolSelected(Tool tool) = 0;
  virtual void OnToolSelectionHeld(Tool tool) = 0;
  virtual void PutDownSwitches() = 0;  // All three off, so that taps place the chosen number.
  virtual void SetHighlighterIndex(int colorNumber) = 0;  // One beyond the palette: the first.
  virtual void SetLineHighlighterIndex(int colorNumber) = 0;

  // Entry on the selection.
  virtual void OnNumberSelected(int number) = 0;
  // With `note`, a note whatever the tool.
  virtual void OnNumberSelected(int number, bool note) = 0;
  virtual void OnOneNineSelected() = 0;
  virtual void OnXSelected() = 0;
  // Chooses the colour and paints with it. A number beyond the palette does nothing.
  virtual void OnHighlightSelected(int colorNumber) = 0;
  virtual void OnStampSelected(int stampIndex) = 0;
  virtual void OnEraserSelected() = 0;
  virtual void ChangeSelectedNoteNotation(NotesNotation notation) = 0;

  // The level. While a scene change is pending, further requests to leave are ignored.
  virtual void SaveAndExitLevel(const std::string& scene) = 0;
  virtual void GoToSettings() = 0;
  virtual void PausePuzzle(bool pause) = 0;
  virtual bool IsLevelWon() const = 0;
  // Goes on from the end-of-level message to the series picture or the win screen. The message
  // is then spent: the level does not show it again.
  virtual void ContinueAfterWin() = 0;
  virtual int GetElapsedWholeSeconds() const = 0;
  virtual std::string GetElapsedTimeString() const = 0;

 protected:
  ~PlayCommands() = default;
};

// A small grid has fewer digits, but all the colours: a number above the board's highest digit
// stands only for a colour, so neither a button nor a key chooses or enters it as a digit.
inline bool TakesNumber(const PlayCommands& play, int number) {
  return play.GetCurrentTool() == Tool::Highlighter || number <= play.GetPuzzle().GetHighestDigit();
}

}  // namespace lanternfold
