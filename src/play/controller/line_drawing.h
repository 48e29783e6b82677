#pragma once

#include <optional>
#include <vector>

#include "play/controller/play_board.h"
#include "play/controller/tool_state.h"

namespace lanternfold {

class LineObject;

// A drawn line's type is "drawnLine:" and the number of its colour in the palette.
Line MakeDrawnLine(std::vector<GridPosition> points, int colorNumber, bool onEdge);
int DrawnLineColorNumber(const Line& line);
// Removes the centre lines that touch these cells, and the corner lines that lie on them. True
// when any went.
bool RemoveLinesOn(std::vector<Line>& lines, const std::vector<GridPosition>& cells);

// The lines that the player draws on the board, and the one being dragged. A finished line is kept
// as single segments. Its points are cells, or for a line `onEdge` the cells' top-left corners.
class LineDrawing {
 public:
  LineDrawing(const PlayBoard& board, const ToolState& tools) : board_(board), tools_(tools) {}

  // Extends the drag to a point next to its last one. A step back shortens it.
  void DrawLine(GridPosition point);
  // Ends the drag. True when it drew or erased something.
  bool SaveLine();
  // A drag that starts along a drawn segment erases.
  bool IsDrawnLineEraser() const;

  // Adds a finished segment under the next index.
  void InitializeDrawnLine(Line line);

 private:
  // The finished segments are the play state's, and the board draws them.
  std::vector<Line>& Lines() const { return board_.stateOwner->state.drawnLines; }
  void DrawLines() const;
  // The place of a segment of the kind being drawn, or none.
  std::optional<std::size_t> FindSegment(GridPosition from, GridPosition to) const;
  void RemoveAt(std::size_t place);
  Line LineThrough(std::vector<GridPosition> points) const;
  void Keep(Line line);
  void ShowPreview();
  void RemovePreview();
  void SetCellColliders(float side) const;

  const PlayBoard& board_;
  const ToolState& tools_;
  int lineIndex_ = 0;

  std::vector<GridPosition> linePositions_;
  LineObject* tempLine_ = nullptr;
};

}  // namespace lanternfold
