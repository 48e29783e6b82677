#pragma once

// The two erasers and the recycle tools, as functions from one play state to the next. The caller
// shows the next state and records it in the history.

#include "play/controller/entry.h"

namespace lanternfold::entry {

enum class Press { Tap, Hold };

struct Erased {
  PlayState next;
  bool removedAny = false;  // Only then is it a move. A cell may forget its notation all the same.
};

// One kind of press, chosen in the settings, removes all that the cells hold. The other removes one
// layer: that of the tool in effect when the cells have it, else the topmost of digits, centre
// notes, corner notes, and colours with stamps and lines.
Erased Erase(PlayState state, const PuzzleGrid& puzzle, Positions cells, Press press, Hand hand,
             const EntryRules& rules);

// Takes one kind of content, or all, off every cell of the board.
PlayState Recycle(PlayState state, const PuzzleGrid& puzzle, Tool recycleTool,
                  const EntryRules& rules);

}  // namespace lanternfold::entry
