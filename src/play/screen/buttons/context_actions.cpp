#include "play/screen/buttons/context_actions.h"

#include "board/cells/cell_stamp.h"
#include "engine/scene/scene.h"
#include "play/controller/context_options.h"
#include "play/puzzle_manager.h"
#include "services/settings_manager.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

using DisplayX = SettingsManager::DisplayX;

int PaletteSize() { return static_cast<int>(ThemeManager::GetHighlightColors().size()); }

void EnterDigit(PuzzleManager& manager, int digit) {
  ToolState& tools = manager.tools;
  const bool putsDown =
      tools.currentlySelectedNumber == digit && tools.highlightCurrentlySelectedNumber;
  tools.currentlySelectedNumber = putsDown ? kNoNumber : digit;
  manager.UpdateHighlights();
  manager.OnNumberSelected(ToolState::Signed(digit, manager.GetCurrentTool()));
}

void ChooseStampColor(int index) { ContextOptions::stampColorIndex = index - kStampCount; }

void HighlightSelection(PuzzleManager& manager, int index) {
  switch (manager.tools.highlighterType) {
    case HighlighterType::Normal:
      return manager.OnHighlightSelected(index);
    case HighlighterType::Stamp:
      return index <= kStampCount ? manager.OnStampSelected(index) : ChooseStampColor(index);
    case HighlighterType::Line:
      if (index <= PaletteSize()) manager.SetLineHighlighterIndex(index);
  }
}

// Tool mode: the number that taps on the board will place.
void TakeUpNumber(PuzzleManager& manager, int index) {
  manager.PutDownSwitches();
  ChooseNumberOrStepTool(manager, index);
  manager.SetLineHighlighterIndex(index);
  if (manager.IsHighlighter() && manager.tools.highlighterType == HighlighterType::Stamp) {
    if (index <= kStampCount) {
      ContextOptions::stampIndex = index;
    } else {
      ChooseStampColor(index);
    }
  }
  manager.UpdateHighlights();
}

void PressDigit(PuzzleManager& manager, int index) {
  const Tool tool = manager.GetCurrentTool();
  // A small grid has fewer digits, but all the colours.
  if (tool != Tool::Highlighter && index > manager.puzzle->GetHighestDigit()) return;
  if (IsToolMode()) return TakeUpNumber(manager, index);
  if (IsDigitTool(tool)) return EnterDigit(manager, index);
  if (tool == Tool::Highlighter) HighlightSelection(manager, index);
}

void ChooseNoteSign(bool& positive, int index) {
  if (index != kRightOptionButton) positive = index == kLeftOptionButton;
}

void StepHighlighterType(PuzzleManager& manager) {
  ToolState& tools = manager.tools;
  // The tenth colour has no button among the line colours.
  if (IsToolMode() && tools.highlighterType == HighlighterType::Stamp &&
      tools.currentlySelectedNumber == kLeftOptionButton) {
    tools.currentlySelectedNumber = 1;
  }
  tools.StepOption(manager.GetCurrentTool());
  manager.UpdateCellBorderColliders();
}

void ShowStampsOver(DisplayX cells) {
  SettingsManager::instance->displayX = cells;
  for (CellObject* cell : FindAll<CellObject>()) cell->UpdateVisuals();
}

void ChooseTenthColor(PuzzleManager& manager) {
  if (!IsToolMode()) return manager.OnHighlightSelected(kLeftOptionButton);
  manager.tools.currentlySelectedNumber = kLeftOptionButton;
  manager.SetLineHighlighterIndex(kLeftOptionButton);
}

void TakeNextPalette() {
  ThemeManager::IncrementHighlightIndex();
  ThemeManager::instance->OnThemeChanged();
}

void PressHighlighterOption(PuzzleManager& manager, int index) {
  if (index == kRightOptionButton) return StepHighlighterType(manager);
  const bool isLeft = index == kLeftOptionButton;
  switch (manager.tools.highlighterType) {
    case HighlighterType::Normal:
      return isLeft ? ChooseTenthColor(manager) : TakeNextPalette();
    case HighlighterType::Stamp:
      return ShowStampsOver(isLeft ? DisplayX::NotedCells : DisplayX::Always);
    case HighlighterType::Line:
      ContextOptions::lineCenter = isLeft;
      manager.UpdateCellBorderColliders();
  }
}

void PressOption(PuzzleManager& manager, int index) {
  const Tool tool = manager.GetCurrentTool();
  if (tool == Tool::NoteCorner) return ChooseNoteSign(ContextOptions::cornerNotePositive, index);
  if (tool == Tool::NoteCenter) return ChooseNoteSign(ContextOptions::centerNotePositive, index);
  if (tool == Tool::Highlighter) return PressHighlighterOption(manager, index);
  if (tool == Tool::FillCell && !IsToolMode()) manager.SetNoteTypeFillMode(NoteTypeOfButton(index));
}

}  // namespace

void PressContextButton(PuzzleManager& manager, int index) {
  index <= kLastDigitButton ? PressDigit(manager, index) : PressOption(manager, index);
}

void ChooseNumberOrStepTool(PuzzleManager& manager, int number) {
  const Tool tool = manager.GetCurrentTool();
  if (manager.tools.currentlySelectedNumber == number && IsDigitTool(tool)) {
    manager.OnToolSelected(tool == Tool::FillCell     ? Tool::NoteCorner
                           : tool == Tool::NoteCorner ? Tool::NoteCenter
                                                      : Tool::FillCell);
  }
  manager.tools.currentlySelectedNumber = number;
}

}  // namespace lanternfold
