#pragma once

namespace lanternfold {

// What a press on the board or on the number pad does. Stored and compared by number.
enum class Tool {
  FillCell,
  NoteCorner,
  NoteCenter,
  Eraser,
  Highlighter,  // Colours, stamps or lines, by HighlighterType.
  MultipleSelection,
  XTool,
  RecycleTool,
  RecycleNotes,
  RecycleHighlights,
  RecycleXs,
  RecycleAll,
  UndoTool,
  RedoTool,
  PuzzleSpecific,
  OneNineNote,
};

// What the highlighter puts on the board.
enum class HighlighterType { Normal, Stamp, Line };

}  // namespace lanternfold
