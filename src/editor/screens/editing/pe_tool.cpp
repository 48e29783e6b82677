/*
 * Picks the sentence that tells the author how to use the chosen tool. Only the line tool's text
 * depends on the grid, since the way to draw a line follows from the puzzle's style; LineGuidance
 * works that out.
 */
#include "editor/screens/editing/pe_tool.h"

#include "editor/screens/editing/styles.h"

namespace lanternfold {
namespace {

std::string LineGuidance(const PE_PuzzleGrid& grid) {
  const std::string_view family = LineFamilyOf(grid.style);
  // It is appended to a full sentence, hence the space in front.
  const std::string finish = " Tap the last cell again to finish.";
  if (family == kArrowFamily) return "Tap the arrow's cells in order, circle first." + finish;
  if (family != kThermoFamily) return "Tap the line's cells in order." + finish;
  // The thermometer family also comes back for styles without any lines, so the family alone does
  // not settle it and the constraint is checked too.
  if (grid.HasStyleConstraint("thermo")) {
    return "Tap the thermometer's cells in order, bulb first." + finish;
  }
  return "This style has no lines: choose one that does, such as thermometer or arrow.";
}

}  // namespace

std::string ToolGuidance(PE_Tool tool, const PE_PuzzleGrid& grid) {
  switch (tool) {
    case PE_Tool::Zero:
      return "Choose a tool, then tap cells. This one clears a cell's digit.";
    case PE_Tool::Generic:
      return "Tap cells to leave it to the generator whether they start with a digit.";
    case PE_Tool::Given:
      return "Tap the cells whose digit the player sees from the start.";
    case PE_Tool::Empty:
      return "Tap the cells that should start without a digit.";
    case PE_Tool::Line:
      return LineGuidance(grid);
    case PE_Tool::LineEraser:
      return "Tap a cell to remove every line through it.";
    case PE_Tool::Cage:
      return "Tap adjoining cells, then any of them again to close the cage.";
    case PE_Tool::CageEraser:
      return "Tap a cell to remove its cage.";
    case PE_Tool::EvenCell:
      return "Tap a cell to mark it as even, and again to take the mark off.";
    case PE_Tool::OddCell:
      return "Tap a cell to mark it as odd, and again to take the mark off.";
    // The digit tools share this text. A new tool without a case of its own would get it as well.
    default:
      return "Tap where the solution has this digit. Play needs all 81; Generate fills in the "
             "rest.";
  }
}

}  // namespace lanternfold
