/*
 * Reports a position off the board by throwing std::out_of_range with the position in its text.
 */
#include "model/puzzle/cell_array.h"

#include <stdexcept>

namespace lanternfold {

void ThrowOffBoard(GridPosition position) {
  throw std::out_of_range("position " + position.ToString() + " is not on the board");
}

}  // namespace lanternfold
