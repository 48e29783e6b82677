#pragma once

// What the board shows about the state of play. Each call works it out anew from the cells, the
// selection and the settings.

#include "play/controller/play_board.h"
#include "play/controller/selection.h"
#include "play/controller/tool_state.h"

namespace lanternfold {

// Colours the selected cells, those they all see, and those that hold their digit.
void PaintHighlights(const PlayBoard& board, const Selection& selection, const ToolState& tools);
void PaintMistakes(const PlayBoard& board);
// Lifts or lowers the fog, and puts every mark in front of it or behind it. True when a given's
// digit changed with it.
bool PaintFog(const PlayBoard& board);

}  // namespace lanternfold
