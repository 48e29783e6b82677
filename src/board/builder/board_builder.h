#pragma once

#include <vector>

#include "board/board_host.h"
#include "board/cells/cell_object.h"
#include "board/marks/puzzle_clue_object.h"
#include "board/marks/puzzle_marks.h"
#include "board/play_state/drawn_lines_manager.h"
#include "board/play_state/play_state_owner.h"

namespace lanternfold {

// The objects of a built board that play has to reach. They live as long as its root.
struct BoardObjects {
  SceneObject* puzzleObj = nullptr;  // The root, in whose units board_geometry.h measures.
  std::vector<CellObject*> cells;    // In board order.
  std::vector<PuzzleClueObject*> clueObjects;  // Without the clues that are not shown.
  std::vector<PuzzleCornerDataObject*> cornerObjects;
  std::vector<PuzzleCellDataObject*> cellDataObjects;
  std::vector<PuzzleEdgeObject> edgeObjects;
  DrawnLinesManager* drawnLinesManager = nullptr;
  PlayStateOwner* stateOwner = nullptr;  // On the root.

  // Null off the board.
  CellObject* CellAt(GridPosition position) const;
  // Shows the cells and the drawn lines of a move from the history, in place of the current ones.
  void ShowMove(const PlayState& move) const;
  // Puts `next` in place of the play state, and redraws the cells and lines that changed. True when
  // a digit changed. Both do nothing on a board that was never built.
  bool Show(PlayState next) const;
  // Gives the givens the digits that the fog decides, and shows the fog. True when a digit changed.
  bool SettleFog(const PuzzleGrid& puzzle) const;
};

// Lays out everything that shows a puzzle under a new child "Puzzle" of `puzzleContainer`. The
// puzzle and the host must outlive the board. The caller records the first move and sets the fog.
BoardObjects BuildBoard(const PuzzleGrid& puzzle, BoardHost& host, SceneObject& puzzleContainer);

}  // namespace lanternfold
