// The editor's tools: choosing one, and what a tap does with it.
#include <algorithm>
#include <utility>

#include "editor/screens/editing/pe_editor_tool_button.h"
#include "editor/screens/editing/styles.h"
#include "editor/screens/pe_puzzle_manager.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "support/debug_log.h"

namespace lanternfold {
namespace {

using CellType = PE_PuzzleGrid::CellType;

// Backspace wins over a digit pressed in the same frame, and among digits the lowest does. A digit
// tool's value is the digit itself, so key 7 gives the tool that the default case of
// OnCellSelected turns back into 7.
std::optional<PE_Tool> PressedDigitTool() {
  if (Input::WasPressed(Key::Backspace)) return PE_Tool::Zero;
  for (int digit = 0; digit <= kMaxDigit; ++digit) {
    if (Input::WasPressed(Key::Digit0 + digit) || Input::WasPressed(Key::Keypad0 + digit)) {
      return static_cast<PE_Tool>(digit);
    }
  }
  return std::nullopt;
}

// The cycle is Given, Empty, Generic and Given again; from a tool outside it, such as a digit or
// Line, the first step is Generic.
PE_Tool NextCellTypeTool(PE_Tool tool) {
  if (tool == PE_Tool::Generic) return PE_Tool::Given;
  return tool == PE_Tool::Given ? PE_Tool::Empty : PE_Tool::Generic;
}

// A count of zero from the erase means that the cell was not marked, so it is added; a second tap
// takes the mark off. Erasing from `opposite` as well keeps a cell from being both even and odd.
void ToggleParity(GridPosition position, SharedList<GridPosition>& own,
                  SharedList<GridPosition>& opposite) {
  if (std::erase(own.Edit(), position) == 0) own.push_back(position);
  std::erase(opposite.Edit(), position);
}

}  // namespace

void PE_PuzzleManager::Update() {
  if (!allowEdit) return;
  // This runs before Space is looked at, so a digit and Space in one frame end at Generic.
  if (const std::optional<PE_Tool> tool = PressedDigitTool()) SetTool(*tool);
  if (Input::WasPressed(Key::Space)) SetTool(NextCellTypeTool(currentTool));
}

void PE_PuzzleManager::SetTool(PE_Tool tool) {
  currentTool = tool;
  Broadcast(&PE_EditorToolButton::SetOutlineActive);
  guidance->SetText(ToolGuidance(tool, puzzle));
}

void PE_PuzzleManager::OnCellSelected(const PE_PuzzleCell& cell) {
  if (!allowEdit) return;
  const GridPosition position = cell.pos;
  switch (currentTool) {
    case PE_Tool::Generic:
      puzzle.cellTypes[position] = CellType::Generic;
      break;
    case PE_Tool::Given:
      puzzle.cellTypes[position] = CellType::Given;
      break;
    case PE_Tool::Empty:
      puzzle.cellTypes[position] = CellType::Empty;
      break;
    case PE_Tool::Line:
      DrawLine(position);
      break;
    case PE_Tool::LineEraser:
      EraseLine(position);
      break;
    case PE_Tool::Cage:
      DrawCage(position);
      break;
    case PE_Tool::CageEraser:
      EraseCage(position);
      break;
    case PE_Tool::EvenCell:
      ToggleParity(position, puzzle.evenCells, puzzle.oddCells);
      DebugLog("EVEN");
      break;
    case PE_Tool::OddCell:
      ToggleParity(position, puzzle.oddCells, puzzle.evenCells);
      DebugLog("ODD");
      break;
    // A tool without a case above is stored as its own number: the one chosen with key 7 writes 7.
    default:
      puzzle.cells[position] = static_cast<int>(currentTool);
  }
  // The guidance depends on the puzzle too, so it is made anew after the change.
  guidance->SetText(ToolGuidance(currentTool, puzzle));
  UpdateGrid();
}

// Tapping the line's last cell again finishes it; a cell further than a king's move away, or
// already on the line, is ignored.
void PE_PuzzleManager::DrawLine(GridPosition position) {
  const GridPosition end = currentLine_.GetEndingPosition();
  if (position == end) {
    SaveLine();
  } else if (currentLine_.GetLength() == 0 ||
             (position.IsKingMove(end) && !currentLine_.ContainsPosition(position))) {
    currentLine_.AddPosition(position);
  }
}

// The exchange leaves an empty line behind, so the next tap starts a new one.
void PE_PuzzleManager::SaveLine() {
  puzzle.AddLine(std::exchange(currentLine_, {}), LineFamilyOf(puzzle.style));
}

// Lines of every family go, whatever the current style, and a line goes whole even when the cell
// is in its middle.
void PE_PuzzleManager::EraseLine(GridPosition position) {
  for (const std::string& family : puzzle.GetLineTypes()) {
    std::erase_if(puzzle.allLines.Edit(family),
                  [&](const Line& line) { return line.ContainsPosition(position); });
  }
}

// A cell of a finished cage is refused first, so cages drawn here never overlap. Tapping any cell
// of the cage in progress finishes it, unlike a line, which needs its last cell.
void PE_PuzzleManager::DrawCage(GridPosition position) {
  if (IsPositionInACage(position)) return;
  if (currentCage_.Contains(position)) {
    SaveCage();
  } else if (currentCage_.IsEmpty() || currentCage_.IsNeighbor(position)) {
    currentCage_.AddPosition(position);
  }
}

void PE_PuzzleManager::SaveCage() { puzzle.cages.push_back(std::exchange(currentCage_, {})); }

// Removing the first match is enough for cages that do not overlap. The cage in progress is not in
// this list and stays.
void PE_PuzzleManager::EraseCage(GridPosition position) {
  std::vector<Cage>& cages = puzzle.cages.Edit();
  const auto holdsCell = [&](const Cage& cage) { return cage.Contains(position); };
  if (const auto cage = std::ranges::find_if(cages, holdsCell); cage != cages.end()) {
    cages.erase(cage);
  }
}

bool PE_PuzzleManager::IsPositionInACage(GridPosition position) const {
  return puzzle.GetCageAtPosition(position) != nullptr;
}

}  // namespace lanternfold
