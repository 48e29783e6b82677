/*
 * Turns a press on a pad button into calls on the play controller, according to the tool in effect
 * and the highlighter type. Digit buttons either act on the selection or, in tool mode, take up a
 * number for later taps on the board. Option buttons change state shared with the controller: its
 * ToolState, the ContextOptions and the settings. Where such a change affects how cells react or
 * look, the code then notifies the controller, the theme or the cells, so the change must come
 * before the notice.
 */
#include "play/screen/buttons/context_actions.h"

#include "board/cells/cell_stamp.h"
#include "engine/scene/scene.h"
#include "play/controller/context_options.h"
#include "play/play_commands.h"
#include "services/settings_manager.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

using DisplayX = SettingsManager::DisplayX;

int PaletteSize() { return static_cast<int>(ThemeManager::GetHighlightColors().size()); }

void EnterDigit(PlayCommands& play, int digit) {
  ToolState& tools = play.Tools();
  // Pressing the chosen, highlighted digit again puts it down but still enters it. With 5 chosen,
  // another 5 leaves no number chosen, and 5 goes to the selection all the same.
  const bool putsDown =
      tools.currentlySelectedNumber == digit && tools.highlightCurrentlySelectedNumber;
  tools.currentlySelectedNumber = putsDown ? kNoNumber : digit;
  play.OnHighlightingChanged();
  play.OnNumberSelected(ToolState::Signed(digit, play.GetCurrentTool()));
}

// The buttons after the stamps choose the stamp colour, counted from 1: button kStampCount + 2
// gives colour 2.
void ChooseStampColor(int index) { ContextOptions::stampColorIndex = index - kStampCount; }

void HighlightSelection(PlayCommands& play, int index) {
  switch (play.Tools().highlighterType) {
    case HighlighterType::Normal:
      return play.OnHighlightSelected(index);
    case HighlighterType::Stamp:
      return index <= kStampCount ? play.OnStampSelected(index) : ChooseStampColor(index);
    case HighlighterType::Line:
      // Buttons past the palette are dropped here, because SetLineHighlighterIndex would turn them
      // into colour 1.
      if (index <= PaletteSize()) play.SetLineHighlighterIndex(index);
  }
}

// Tool mode: the number that taps on the board will place.
void TakeUpNumber(PlayCommands& play, int index) {
  // The switches go down first, because the next call reads the tool in effect.
  play.PutDownSwitches();
  ChooseNumberOrStepTool(play, index);
  play.SetLineHighlighterIndex(index);
  if (play.GetCurrentTool() == Tool::Highlighter &&
      play.Tools().highlighterType == HighlighterType::Stamp) {
    // The same split as in HighlightSelection, but the stamp is remembered for taps and not put on
    // the selection.
    if (index <= kStampCount) {
      ContextOptions::stampIndex = index;
    } else {
      ChooseStampColor(index);
    }
  }
  play.OnHighlightingChanged();
}

void PressDigit(PlayCommands& play, int index) {
  if (!TakesNumber(play, index)) return;
  const Tool tool = play.GetCurrentTool();
  // Tool mode is tested before the kind of tool, so there a digit button never writes to the
  // selection.
  if (IsToolMode()) return TakeUpNumber(play, index);
  if (IsDigitTool(tool)) return EnterDigit(play, index);
  if (tool == Tool::Highlighter) HighlightSelection(play, index);
}

void ChooseNoteSign(bool& positive, int index) {
  // Button 10 makes the notes positive, 11 makes them negative, and 12 changes nothing.
  if (index != kRightOptionButton) positive = index == kLeftOptionButton;
}

void StepHighlighterType(PlayCommands& play) {
  ToolState& tools = play.Tools();
  // The tenth colour has no button among the line colours.
  if (IsToolMode() && tools.highlighterType == HighlighterType::Stamp &&
      tools.currentlySelectedNumber == kLeftOptionButton) {
    tools.currentlySelectedNumber = 1;
  }
  // Steps after the check above, which needs the type that is being left.
  tools.StepOption(play.GetCurrentTool());
  play.OnToolChanged();
}

void ShowStampsOver(DisplayX cells) {
  SettingsManager::instance->displayX = cells;
  for (CellObject* cell : FindAll<CellObject>()) cell->UpdateVisuals();
}

void ChooseTenthColor(PlayCommands& play) {
  // The button's number, 10, doubles as the colour number. Outside tool mode it paints the
  // selection at once; in tool mode it is kept for later taps.
  if (!IsToolMode()) return play.OnHighlightSelected(kLeftOptionButton);
  play.Tools().currentlySelectedNumber = kLeftOptionButton;
  play.SetLineHighlighterIndex(kLeftOptionButton);
}

void TakeNextPalette() {
  ThemeManager::IncrementHighlightIndex();
  ThemeManager::instance->OnThemeChanged();
}

void PressHighlighterOption(PlayCommands& play, int index) {
  if (index == kRightOptionButton) return StepHighlighterType(play);
  const bool isLeft = index == kLeftOptionButton;
  switch (play.Tools().highlighterType) {
    case HighlighterType::Normal:
      return isLeft ? ChooseTenthColor(play) : TakeNextPalette();
    case HighlighterType::Stamp:
      return ShowStampsOver(isLeft ? DisplayX::NotedCells : DisplayX::Always);
    case HighlighterType::Line:
      // Left runs lines through the centres, middle along the borders. The notice that follows
      // updates the border colliders, which depend on this.
      ContextOptions::lineCenter = isLeft;
      play.OnToolChanged();
  }
}

void PressOption(PlayCommands& play, int index) {
  const Tool tool = play.GetCurrentTool();
  if (tool == Tool::NoteCorner) return ChooseNoteSign(ContextOptions::cornerNotePositive, index);
  if (tool == Tool::NoteCenter) return ChooseNoteSign(ContextOptions::centerNotePositive, index);
  if (tool == Tool::Highlighter) return PressHighlighterOption(play, index);
  // Buttons 10, 11 and 12 become note types 0, 1 and 2.
  if (tool == Tool::FillCell && !IsToolMode()) play.Tools().SetNoteType(NoteTypeOfButton(index));
}

}  // namespace

void PressContextButton(PlayCommands& play, int index) {
  index <= kLastDigitButton ? PressDigit(play, index) : PressOption(play, index);
}

void ChooseNumberOrStepTool(PlayCommands& play, int number) {
  const Tool tool = play.GetCurrentTool();
  // With 4 chosen under FillCell, another 4 moves on to NoteCorner and keeps 4 chosen. A 7 instead
  // just chooses 7 and leaves the tool alone.
  if (play.Tools().currentlySelectedNumber == number && IsDigitTool(tool)) {
    play.OnToolSelected(tool == Tool::FillCell     ? Tool::NoteCorner
                        : tool == Tool::NoteCorner ? Tool::NoteCenter
                                                   : Tool::FillCell);
  }
  play.Tools().currentlySelectedNumber = number;
}

}  // namespace lanternfold
