#pragma once

#include "model/play/cell_entries.h"
#include "model/puzzle/cell.h"

namespace lanternfold {

// What a digit does to a cell that holds it as a note.
enum class DigitOnNote {
  RemovesNote,
  RemovesNoteUnlessLast,  // Fills the cell when the note is its only one.
  Fills,
};

// The player's settings and the pad's choices, as they stand for one move. The moves of
// play/controller/entry.h read no setting of their own, so a move is a function of the play state,
// the puzzle, the cells it is made on and these.
struct EntryRules {
  bool isSingleNotation = false;
  NotesNotation preferredNotation = NotesNotation::NotesCorner;
  DigitOnNote digitOnNote = DigitOnNote::Fills;
  // A digit takes its note from the cells that may not repeat it.
  bool removesSeenNotes = true;
  // A tap of the eraser clears every layer; else a hold does.
  bool eraserTapClearsAll = false;
  // A colour joins the cell's others; else it replaces them.
  bool paintAdds = true;
  int stampColorIndex = 1;
  int paletteSize = 0;  // Colours are numbered from 1 to this.
  // Tool mode lets the 1/9 pair go in as a number.
  bool isToolMode = false;

  CellRules For(const Cell& cell, int highestDigit) const {
    return {.isGiven = cell.isGiven,
            .solution = cell.value,
            .isSingleNotation = isSingleNotation,
            .preferredNotation = preferredNotation,
            .highestDigit = highestDigit};
  }
};

}  // namespace lanternfold
