/*
 * Turns a puzzle grid into a Problem. The constructor checks the cells and sets up digits, givens,
 * fog, units and peers; rules then add their clues, and Build finishes the job. Each clue adds one
 * entry to the constraints and one to the demands, and the two lists must stay in step because
 * Build pairs them by index. Diagrams are chosen only in Build, as they depend on peers that later
 * clues may still add.
 */
#include "exact/problem_builder.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "support/lists.h"

namespace lanternfold::exact {

ProblemBuilder::ProblemBuilder(const PuzzleGrid& grid) : grid_(grid) {
  const int size = problem_.size = grid.GetGridSize();
  // The count alone does not prove a square; CellAt below throws for any position off the board.
  if (size > kMaxSize || std::ssize(grid.cells) != size * size) {
    throw std::invalid_argument("the cells do not form a square of up to 9 by 9");
  }
  for (const auto& [position, cell] : grid.cells) {
    if (cell.value < 1 || cell.value > size) {
      throw std::invalid_argument("no valid digit at " + position.ToStringHintNotation());
    }
    problem_.solution[CellAt(position)] = cell.value;
    problem_.givens[CellAt(position)] = cell.isGiven;
  }
  // Fog off the board is ignored, while a cell off the board is refused.
  for (GridPosition position : grid.startingFog) {
    if (Contains(position)) problem_.fog.set(CellAt(position));
  }
  for (int row = 1; row <= size; ++row) {
    // The ray starts at column 0, just off the board, because it leaves out its start.
    AddUnit({Unit::Kind::Row, "row " + std::to_string(row), Ray({row, 0}, {0, 1})});
  }
  for (int column = 1; column <= size; ++column) {
    AddUnit({Unit::Kind::Column, "column " + std::to_string(column), Ray({0, column}, {1, 0})});
  }
  // The reader puts the boxes after the text's own regions; here they come first.
  const int boxCount = grid.HasStyleConstraint("irregular") ? 0 : size;
  // With 11 containers on a 9 by 9 grid that has boxes, the first 2 are the text's own and the
  // boxes are at indices 2 to 10.
  const int ownCount = static_cast<int>(grid.cellContainers.size()) - boxCount;
  for (int box = 0; box < boxCount; ++box) {
    AddRegion("box " + std::to_string(box + 1),
              CellsAt(grid.cellContainers[ownCount + box].GetPositions()));
  }
  for (int own = 0; own < ownCount; ++own) {
    const Cells cells = CellsAt(grid.cellContainers[own].GetPositions());
    // Mark needs at least one cell to name the region after.
    if (cells.empty()) continue;
    AddRegion(Mark(boxCount > 0 ? "shaded region" : "region", cells).name, cells);
  }
}

bool ProblemBuilder::Contains(GridPosition position) const {
  return std::min(position.row, position.column) >= 1 &&
         std::max(position.row, position.column) <= Size();
}

int ProblemBuilder::CellAt(GridPosition position) const {
  if (!Contains(position)) throw std::invalid_argument(position.ToString() + " is off the board");
  return problem_.CellAt(position);
}

Cells ProblemBuilder::CellsAt(const std::vector<GridPosition>& positions) const {
  Cells cells;
  for (GridPosition position : positions) cells.push_back(CellAt(position));
  return cells;
}

// The step must not be zero, or a start on the board would loop forever.
Cells ProblemBuilder::Ray(GridPosition start, GridPosition step) const {
  Cells cells;
  for (GridPosition at = start.AddPosition(step); Contains(at); at = at.AddPosition(step)) {
    cells.push_back(CellAt(at));
  }
  return cells;
}

// Gives the number of units when no region holds the cell. Regions with fewer cells than the
// board's size are never units, so they are not found here.
int ProblemBuilder::RegionOf(int cell) const {
  const auto holdsCell = [cell](const Unit& unit) {
    return unit.kind == Unit::Kind::Region && ListContains(unit.cells, cell);
  };
  return std::find_if(Units().begin(), Units().end(), holdsCell) - Units().begin();
}

int ProblemBuilder::SolutionSum(const Cells& cells) const {
  int sum = 0;
  for (int cell : cells) sum += SolutionAt(cell);
  return sum;
}

Clue ProblemBuilder::Mark(std::string_view noun, const Cells& cells) const {
  const int first = *std::min_element(cells.begin(), cells.end());
  return {"the " + std::string(noun) + " at " + problem_.NameOf(first), cells};
}

Clue ProblemBuilder::Span(std::string_view noun, const Cells& cells) const {
  const bool isPair = cells.size() == 2;
  return {"the " + std::string(noun) + (isPair ? " between " : " from ") +
              problem_.NameOf(cells.front()) + (isPair ? " and " : " to ") +
              problem_.NameOf(cells.back()),
          cells};
}

// On a 9 by 9 board nine cells become a unit that must hold every digit. Five cells only become
// peers: a digit may be absent from them, so a search for its one place would be wrong.
void ProblemBuilder::AddRegion(std::string name, const Cells& cells) {
  if (std::ssize(cells) == Size()) {
    AddUnit({Unit::Kind::Region, std::move(name), cells});
  } else {
    AddPeers(cells);
  }
}

void ProblemBuilder::Add(const Clue& clue, const Cells& part, Condition condition) {
  if (part.empty()) throw std::invalid_argument(clue.name + " covers no cell");
  // The whole clue has to be clear of fog, even when the condition covers only a part of it.
  problem_.constraints.push_back({clue.name, part, nullptr, SetOf(clue.cells), clue.subtlety});
  demands_.push_back({condition});
}

void ProblemBuilder::AddWithoutRepeats(const Clue& clue, Condition condition) {
  Add(clue, condition);
  // This is the demand that Add has just pushed. Under fog it alone carries the ban on repeats,
  // through the diagram.
  demands_.back().forbidsRepeats = true;
  // Peers are known from the start, which a clue under fog is not.
  if (problem_.fog.none()) AddPeers(clue.cells);
}

// Moves the problem out, so the builder is spent afterwards.
Problem ProblemBuilder::Build() && {
  for (std::size_t index = 0; index < demands_.size(); ++index) {
    Constraint& constraint = problem_.constraints[index];
    const std::uint32_t distinct =
        demands_[index].forbidsRepeats ? ~0u : LargestGroupOfPeers(constraint.cells);
    constraint.diagram =
        &Diagram::Of(demands_[index].condition, constraint.cells.size(), Size(), distinct);
  }
  return std::move(problem_);
}

void ProblemBuilder::AddUnit(Unit unit) {
  AddPeers(unit.cells);
  problem_.units.push_back(std::move(unit));
}

void ProblemBuilder::AddPeers(const Cells& cells) {
  const CellSet group = SetOf(cells);
  // A cell must not be its own peer, or filling it would at once strike the digit just written.
  for (int cell : cells) (problem_.peers[cell] |= group).reset(cell);
}

// The indices of many cells that all differ from one another. Telling the diagram of them lets it
// see what a player sees: three cells of an arrow inside one box sum to 6 or more, not 3.
std::uint32_t ProblemBuilder::LargestGroupOfPeers(const Cells& cells) const {
  // The group is a 32-bit mask, so cells past the 32nd are left out. From each first cell, later
  // ones join if they are peers of all those already in. This greedy pass always yields cells that
  // differ from one another, though not always the largest such group.
  const int count = std::min<int>(cells.size(), 32);
  std::uint32_t largest = 0;
  for (int first = 0; first < count; ++first) {
    std::uint32_t group = 1u << first;
    CellSet sharedPeers = problem_.peers[cells[first]];
    for (int next = first + 1; next < count; ++next) {
      if (!sharedPeers[cells[next]]) continue;
      group |= 1u << next;
      sharedPeers &= problem_.peers[cells[next]];
    }
    if (std::popcount(group) > std::popcount(largest)) largest = group;
  }
  return largest;
}

}  // namespace lanternfold::exact
