/*
 * Holds the player's choices as plain enum values, so that a whole set can be copied, compared, or
 * reset by assigning an empty Settings. SettingsManager inherits the fields, and its presets
 * overwrite them.
 */
#pragma once

namespace lanternfold {

// The player's settings. The settings file stores each as its member's number, so members are
// never reordered.
struct Settings {
  // In the two-way switches that start with On, On is 0 and Off is 1, the reverse of a bool, so
  // convert by name and not by a cast.
  enum class Timer { On, Off };
  // With three choices Off is 2 here, not 1: the number of Off differs between enums. A new choice
  // belongs at the end, where it leaves the stored numbers alone.
  enum class ShowMistakes { On, DuplicatesOnly, Off };
  enum class CheckProgressButton { On, Off };
  enum class DraggingSelection { Multiple, First, Last };
  enum class HighlightArea { On, SingleSelectionOnly, Off };
  enum class HighlightNumber { On, FilledCellsOnly, Off };
  enum class UndoButton { On, Off };
  enum class RemoveRestrictedNotes { On, Off };
  enum class RemoveNotePriority { RemoveNoteAlways, FillCellLastNote, FillCellAlways };
  enum class DisplayX { Always, NotedCells, EmptyCellsOnly };
  enum class FullscreenMode { Fullscreen, Window };
  enum class DefaultNoteType { Corner, Center, Full };
  enum class NotesSize { Standard, Large };
  enum class ControlMode { Classic, SelectionMode, ToolMode };
  enum class DoubleNoteNotation { Double, Single };
  enum class PerformanceSetting { Quality, BatterySaver };
  enum class PuzzleLayout { Modern, Classic };
  enum class EraserPosition { BottomLeft, UnderNine };
  enum class EraserTap { PartialClear, FullClear };
  enum class InvertNumberPadLayout { Normal, Flipped };
  enum class InvertTraditionalLayout { Normal, Flipped };

  // The first values are the defaults of the Lanternfold edition.
  Timer timer = Timer::On;
  ShowMistakes showMistakes = ShowMistakes::On;
  CheckProgressButton checkProgress = CheckProgressButton::On;
  DraggingSelection draggingSelection = DraggingSelection::Multiple;
  HighlightArea highlightArea = HighlightArea::On;
  HighlightNumber highlightNumber = HighlightNumber::On;
  UndoButton undoButton = UndoButton::On;
  RemoveRestrictedNotes removeRestrictedNotes = RemoveRestrictedNotes::On;
  // Not the first enumerator: this default is stored as 2. Several others below are likewise not
  // 0, so zeroed memory is not a default Settings.
  RemoveNotePriority removeNotePriority = RemoveNotePriority::FillCellAlways;
  DisplayX displayX = DisplayX::NotedCells;
  // LNFDefaultSettings turns this into Fullscreen when the platform is already in full screen.
  FullscreenMode fullscreenMode = FullscreenMode::Window;
  DefaultNoteType defaultNoteType = DefaultNoteType::Corner;
  NotesSize notesSize = NotesSize::Large;
  ControlMode controlMode = ControlMode::SelectionMode;
  DoubleNoteNotation doubleNoteNotation = DoubleNoteNotation::Double;
  PerformanceSetting performance = PerformanceSetting::BatterySaver;
  // SharedDefaultSettings carries this field and the four after it across a reset, naming each
  // one. A new field that should survive must be added there too.
  PuzzleLayout puzzleLayout = PuzzleLayout::Modern;
  EraserPosition eraserPosition = EraserPosition::BottomLeft;
  EraserTap eraserTap = EraserTap::PartialClear;
  InvertNumberPadLayout invertNumberPadLayout = InvertNumberPadLayout::Normal;
  InvertTraditionalLayout invertTraditionalLayout = InvertTraditionalLayout::Normal;

  // Compares member by member, and takes in new fields without a change here.
  friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace lanternfold
