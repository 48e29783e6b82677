#pragma once

// What digits, notes, colours and marks do to the selected cells. Each works as a switch: when all
// the cells already have the thing, it comes off. The caller records the step in the history.

#include <span>

#include "play/controller/play_board.h"
#include "play/controller/tool_state.h"

namespace lanternfold::entry {

using Cells = std::span<CellObject* const>;

// Whether the player may change the cell's digit. A given under fog must not give itself away.
bool IsOpen(const CellObject& cell);
// In the kind of note that the cell takes now.
bool HasNote(const CellObject& cell, int note);
// The kind of note that NoteCorner or NoteCenter writes.
CellObject::NotesNotation NotationOf(Tool noteTool);

// Enters a digit, or with `note` a note, which may be negative. In tool mode kOneNineNote enters
// that pair. False when the number does not apply to these cells at all.
bool EnterNumber(Cells cells, int number, bool note, const ToolState& tools,
                 const PlayBoard& board);
void ToggleOneNine(Cells cells);
void ToggleX(Cells cells);
void ToggleColor(Cells cells, int colorNumber);
void ToggleStamp(Cells cells, int stampIndex);

// In the stamp colour that is chosen now.
bool HasStamp(const CellObject& cell, int stampIndex);
bool HasColor(const CellObject& cell, int colorNumber);
// Painting would change the cell: it lacks the colour, or has others that the colour replaces.
bool NeedsColor(const CellObject& cell, int colorNumber);
bool IsInPalette(int colorNumber);

}  // namespace lanternfold::entry
