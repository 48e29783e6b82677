#pragma once

// For PuzzleManager's own source files only.

#include "play/controller/cell_taps.h"
#include "play/controller/line_drawing.h"
#include "play/controller/play_board.h"
#include "play/controller/play_clock.h"
#include "play/controller/selection.h"
#include "play/controller/smart_hints.h"
#include "play/puzzle_manager.h"

namespace lanternfold {

struct PuzzleManager::Collaborators {
  explicit Collaborators(PuzzleManager& manager)
      : lines(board, manager.tools_), taps(manager.tools_, selection, lines) {}

  PlayBoard board;  // Without cells until it is built, and for good when that fails.
  PlayClock clock;
  Selection selection;
  LineDrawing lines;
  CellTaps taps;
  SmartHints smartHints;
  DigitSet completeDigits;

  // What has changed since the last repaint. One move may touch every cell, and each of them asks.
  struct {
    bool highlights = false;
    bool digits = false;
    bool selection = false;
  } stale;
};

}  // namespace lanternfold
