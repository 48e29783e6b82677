/*
 * Tests the puzzle's rules in a fixed order and returns at the first match, so a cell that several
 * rules colour gets one name.
 */
#include "board/cells/rule_color.h"

#include <array>

#include "support/lists.h"

namespace lanternfold {

std::string_view RuleColorName(const PuzzleGrid& puzzle, const Cell& cell) {
  const GridPosition position = cell.position;
  // Only 1 to 6 have a trio colour; an empty cell or a 7 goes on to the tests below.
  if (cell.value >= 1 && cell.value <= 6 && puzzle.HasStyleConstraint("trio")) {
    return cell.value <= 3 ? "trioOrange" : "trioBlue";
  }
  if (puzzle.HasStyleConstraint("extra_regions") && puzzle.GetCageAtPosition(position)) {
    return "extraRegion";
  }
  if (ListContains(std::array{1, 5, 9}, position.column) && puzzle.HasStyleConstraint("159")) {
    return "lightRed";
  }
  if (ListContains(puzzle.GetCellOverlays("fortress"), position)) return "fortressCell";
  if (ListContains(puzzle.GetCellOverlays("moat"), position)) return "moatCell";
  return {};
}

}  // namespace lanternfold
