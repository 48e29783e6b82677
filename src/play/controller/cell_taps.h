#pragma once

#include "play/controller/drag.h"

namespace lanternfold {

class CellObject;
class LineDrawing;
class PuzzleManager;
class Selection;

// Decides what a press or a drag over a cell means: it selects the cell or, with a tool that works
// directly on the board, changes it.
class CellTaps {
 public:
  CellTaps(PuzzleManager& manager, Selection& selection, LineDrawing& lines)
      : manager_(manager), selection_(selection), lines_(lines) {}

  void OnCellSelected(CellObject& cell);

  bool IsDragging() const { return drag_.isDragging; }
  void BeginDrag() { drag_.isDragging = true; }
  void EndDrag();

 private:
  // Each of these is true when it changed the cell.
  bool MarkX(CellObject& cell);
  bool MarkOneNine(CellObject& cell);
  bool Stamp(CellObject& cell);
  bool Paint(CellObject& cell);

  void Erase(CellObject& cell);
  void UseChosenNumber(CellObject& cell);
  void EnterDigit(CellObject& cell);
  void FinishMark(bool changed);

  PuzzleManager& manager_;
  Selection& selection_;
  LineDrawing& lines_;
  Drag drag_;
};

}  // namespace lanternfold
