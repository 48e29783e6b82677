/*
 * Answers questions about a line's path and type text.
 */
#include "model/puzzle/line.h"

#include <algorithm>

#include "support/lists.h"
#include "support/text.h"

namespace lanternfold {

GridPosition Line::GetStartingPosition() const {
  return positions.empty() ? GridPosition() : positions.front();
}

GridPosition Line::GetEndingPosition() const {
  return positions.empty() ? GridPosition() : positions.back();
}

bool Line::ContainsPosition(GridPosition pos) const { return ListContains(positions, pos); }

bool Line::IsOverlapping(const Line& other) const {
  // One shared cell is enough, whatever the order; an empty line overlaps nothing.
  return std::ranges::find_first_of(positions, other.positions) != positions.end();
}

bool Line::HasLineType(std::string_view part, char delimiter) const {
  // Whole pieces are compared, so "renban/pink_mod_6" has "renban" but not "pink". A line without
  // a type matches nothing, not even an empty part.
  return !lineType.empty() && ListContains(Split(lineType, delimiter), part);
}

}  // namespace lanternfold
