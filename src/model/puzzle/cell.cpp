/*
 * Puts a cell into words, such as "user cell with value 7 at" its position.
 */
#include "model/puzzle/cell.h"

namespace lanternfold {

std::string Cell::ToString() const {
  return std::string(isGiven ? "given" : "user") + " cell with value " + std::to_string(value) +
         " at " + position.ToString();
}

}  // namespace lanternfold
