#pragma once

namespace lanternfold {

// One stroke of the pointer over the board, from the press to the release. It works in one
// direction: begun on a cell that already has the thing (a digit, a colour, the selection), it
// takes that off the cells it passes; otherwise it puts it on them.
struct Drag {
  enum class Change { None, Add, Remove };

  // False in the frame of the press, true for the cells entered after it.
  bool isDragging = false;
  bool isRemoving = false;

  // What happens to the cell under the pointer.
  Change Over(bool cellHasIt) {
    if (!isDragging) isRemoving = cellHasIt;
    if (isRemoving != cellHasIt) return Change::None;
    return isRemoving ? Change::Remove : Change::Add;
  }
};

}  // namespace lanternfold
