#pragma once

#include <string>
#include <string_view>

namespace lanternfold {

// The rows of the settings screens.
enum class SettingsOption {
  None,
  DisplayTimer,
  HighlightRestrictedCells,
  HighlightMatchingNumbers,
  DraggingSelection,
  DefaultNumberEntry,
  RemoveRestrictedNotes,
  HighlightErrors,
  DisplayX,
  FullscreenToggle,
  DefaultNoteType,
  NotesSize,
  ControlMode,
  DoubleNotation,
  PerformanceSetting,
  PuzzleLayout,
  EraserPosition,
  EraserTap,
  InvertNumberPad,
  InvertTraditional,
};

// Steps the row's setting to its next value, and saves the settings.
void ChangeSettingsOption(SettingsOption option);

// The present value, in capitals.
std::string GetSettingsButtonText(SettingsOption option);

std::string_view SettingsTitle(SettingsOption option);
std::string_view SettingsHelp(SettingsOption option);  // Rich text; empty for a row without help.

}  // namespace lanternfold
