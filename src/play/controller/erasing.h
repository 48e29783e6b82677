#pragma once

// The two erasers and the recycle tools. The caller records the step in the history.

#include "play/controller/entry.h"
#include "play/controller/line_drawing.h"

namespace lanternfold::entry {

enum class Press { Tap, Hold };

// One kind of press, chosen in the settings, removes all that the cells hold. The other removes one
// layer: that of the tool in effect when the cells have it, else the topmost of digits, centre
// notes, corner notes, and colours with stamps and lines. True when something went.
bool Erase(Cells cells, Press press, const ToolState& tools, LineDrawing& lines);

// Takes one kind of content, or all, off the cells.
void Recycle(Cells cells, Tool recycleTool);

}  // namespace lanternfold::entry
