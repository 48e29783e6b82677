#pragma once

namespace lanternfold {

// The choices made with the pad's option buttons. They last from one puzzle to the next, but are
// not saved.
struct ContextOptions {
  // Off, new notes say that the digit can not go in the cell.
  static inline bool cornerNotePositive = true;
  static inline bool centerNotePositive = true;
  // Off, a colour replaces the cell's other colours.
  static inline bool paintAdd = true;
  static inline int stampIndex = 1;
  static inline int stampColorIndex = 1;
  // Drawn lines join the centres of cells; off, their corners.
  static inline bool lineCenter = true;
};

}  // namespace lanternfold
