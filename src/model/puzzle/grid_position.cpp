/*
 * Lists the cells around a position and writes positions as text; nothing is checked against the
 * board, so the neighbours of (1, 1) include (0, 1).
 */
#include "model/puzzle/grid_position.h"

#include <ostream>

namespace lanternfold {

std::vector<GridPosition> GridPosition::GetNeighbors(bool includeSelf) const {
  std::vector<GridPosition> neighbors;
  // Room for the four steps and the position itself.
  neighbors.reserve(std::size(kOrthogonalSteps) + 1);
  for (GridPosition step : kOrthogonalSteps) neighbors.push_back(AddPosition(step));
  if (includeSelf) neighbors.push_back(*this);
  return neighbors;
}

std::vector<GridPosition> GridPosition::GetNeighborsIncludingDiagonals(bool includeSelf) const {
  std::vector<GridPosition> neighbors;
  for (int rows : {1, 0, -1}) {
    for (int columns : {1, 0, -1}) {
      // The zero step is the position itself, which is left out here so that it appears only on
      // request, and last. From (5, 5) the list starts (6, 6), (6, 5), (6, 4), (5, 6).
      if (rows != 0 || columns != 0) neighbors.push_back(Translate(rows, columns));
    }
  }
  if (includeSelf) neighbors.push_back(*this);
  return neighbors;
}

std::string GridPosition::ToString() const {
  return "(" + std::to_string(row) + ", " + std::to_string(column) + ")";
}

std::string GridPosition::ToStringHintNotation() const {
  return "r" + std::to_string(row) + "c" + std::to_string(column);
}

std::ostream& operator<<(std::ostream& out, GridPosition position) {
  return out << position.ToString();
}

}  // namespace lanternfold
