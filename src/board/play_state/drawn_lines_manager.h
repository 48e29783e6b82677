#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "model/puzzle/line.h"

namespace lanternfold {

class LineObject;
class PuzzleGrid;

// Draws the lines that the player drew, as the play state lists them.
class DrawnLinesManager : public Component {
 public:
  // The views go under `board`, whose units are the board's.
  DrawnLinesManager(SceneObject& board, const PuzzleGrid& puzzle)
      : board_(board), puzzle_(puzzle) {}

  // Shows `lines` in their order. The views of an unchanged beginning stay.
  void Draw(const std::vector<Line>& lines);
  // A view that the manager does not keep, for the line being dragged.
  LineObject& MakeView(const Line& line) const;

 private:
  SceneObject& board_;
  const PuzzleGrid& puzzle_;
  std::vector<Line> drawn_;
  std::vector<LineObject*> views_;  // One for each of `drawn_`.
};

}  // namespace lanternfold
