/*
 * Answers questions about the board by joining its cell objects with the puzzle and, where there
 * is a state owner, its play state. Without a state owner no cell is under fog and the board
 * counts as unsolved.
 */
#include "play/controller/play_board.h"

#include <algorithm>

namespace lanternfold {

PlayBoard::PlayBoard(BoardObjects built, std::shared_ptr<const PuzzleGrid> shown)
    : BoardObjects(std::move(built)), puzzle(std::move(shown)) {}

CellObject& PlayBoard::CellAfter(CellObject& start, GridPosition step) const {
  const int size = puzzle->GetGridSize();
  const auto wrapped = [size](int place) { return place < 1 ? size : place > size ? 1 : place; };
  GridPosition position = start.GetPosition();
  for (int tried = 0; tried < size; ++tried) {
    position = position.AddPosition(step);
    // On a grid of 9, a step right from column 9 gives 10, which wraps to 1. A gap inside the grid
    // keeps its place and the loop steps on from it; after nine tries without a cell the start is
    // returned.
    if (!CellAt(position)) position = {wrapped(position.row), wrapped(position.column)};
    if (CellObject* cell = CellAt(position)) return *cell;
  }
  return start;
}

std::vector<GridPosition> PlayBoard::FogPositions() const {
  return stateOwner ? lanternfold::FogPositions(stateOwner->state, *puzzle)
                    : std::vector<GridPosition>{};
}

std::vector<CellObject*> PlayBoard::RestrictedCells(const CellObject& cell, int digit,
                                                    const std::vector<GridPosition>& fog) const {
  std::vector<CellObject*> restricted;
  for (GridPosition position : puzzle->GetRestrictedPositions(cell.GetCell(), digit, fog)) {
    if (CellObject* other = CellAt(position)) restricted.push_back(other);
  }
  return restricted;
}

DigitSet PlayBoard::CompleteDigits() const {
  const int size = puzzle->GetGridSize();
  DigitSet complete;
  for (int digit : DigitSet::All()) {
    // Wrong extra copies count too, so the number may exceed the grid size.
    if (std::ranges::count(cells, digit, &CellObject::GetValue) >= size) complete.Add(digit);
  }
  return complete;
}

bool PlayBoard::IsSolved() const {
  return stateOwner && lanternfold::IsSolved(stateOwner->state, *puzzle);
}

}  // namespace lanternfold
