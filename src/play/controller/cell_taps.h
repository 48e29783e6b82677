#pragma once

#include <optional>

#include "model/play/entry_rules.h"
#include "model/play/play_state.h"
#include "model/puzzle/puzzle_grid.h"
#include "play/controller/drag.h"
#include "play/controller/tool_state.h"

namespace lanternfold {

class CellObject;
class LineDrawing;
class Selection;

// What a press or a drag over a cell comes to, when the selection or the lines did not take it.
// The manager carries it out on that cell, in the order of the fields.
struct CellTap {
  // To show first. With `isMove`, it is a move of its own.
  std::optional<PlayState> next;
  bool isMove = false;
  // The eraser works on the cell, as on a selection of it alone.
  bool erases = false;
  // The number goes in on the cell, as on a selection of it alone, which becomes the anchor.
  std::optional<int> number;
  bool clearsSelection = false;
};

// Decides what a press or a drag over a cell means: it selects the cell or, with a tool that works
// directly on the board, says how the board changes.
class CellTaps {
 public:
  CellTaps(const ToolState& tools, Selection& selection, LineDrawing& lines)
      : tools_(tools), selection_(selection), lines_(lines) {}

  // `state` is the one on the board.
  CellTap OnCellSelected(CellObject& cell, const PlayState& state, const PuzzleGrid& puzzle,
                         const EntryRules& rules, Modifiers held);

  bool IsDragging() const { return drag_.isDragging; }
  void BeginDrag() { drag_.isDragging = true; }
  void EndDrag();

 private:
  struct Press;

  // Each of these is none when the cell stays as it is.
  std::optional<PlayState> MarkX(const Press& press);
  std::optional<PlayState> MarkOneNine(const Press& press);
  std::optional<PlayState> Stamp(const Press& press);
  std::optional<PlayState> Paint(const Press& press);

  CellTap UseChosenNumber(const Press& press);
  CellTap EnterDigit(const Press& press);

  const ToolState& tools_;
  Selection& selection_;
  LineDrawing& lines_;
  Drag drag_;
};

}  // namespace lanternfold
