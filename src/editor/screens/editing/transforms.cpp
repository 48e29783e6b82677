/*
 * Builds a mirrored or turned copy of a grid. One mapping from old square to new serves cells,
 * cell types, lines, cages and parity marks alike, which keeps them aligned with one another.
 */
#include "editor/screens/editing/transforms.h"

namespace lanternfold {
namespace {

GridPosition ImageOf(GridPosition position, BoardTransform transform) {
  const auto [row, column] = position;
  // Rows and columns count from 1: with a size of 9, 1 becomes 9 and 3 becomes 7.
  const auto opposite = [](int number) { return kGridSize + 1 - number; };
  switch (transform) {
    case BoardTransform::MirrorVertical:
      return {opposite(row), column};
    case BoardTransform::MirrorHorizontal:
      return {row, opposite(column)};
    case BoardTransform::RotateClockwise:
      return {column, opposite(row)};
    case BoardTransform::RotateCounterClockwise:
      break;
  }
  // Counterclockwise on a 9 by 9 grid, row 1, column 2 goes to row 8, column 1; clockwise it goes
  // to row 2, column 9.
  return {opposite(column), row};
}

}  // namespace

PE_PuzzleGrid Transformed(const PE_PuzzleGrid& grid, BoardTransform transform) {
  const auto images = [transform](std::vector<GridPosition> positions) {
    for (GridPosition& position : positions) position = ImageOf(position, transform);
    return positions;
  };

  // Starts from a default grid, so a field added to PE_PuzzleGrid is lost here unless it is copied
  // or mapped too.
  PE_PuzzleGrid moved;
  moved.style = grid.style;
  moved.sum = grid.sum;
  for (const GridPosition position : kAllPositions) {
    moved.cells[ImageOf(position, transform)] = grid.cells[position];
    moved.cellTypes[ImageOf(position, transform)] = grid.cellTypes[position];
  }
  for (const auto& [family, lines] : grid.allLines) {
    for (const Line& line : lines) {
      moved.allLines.Edit(family).emplace_back(images(line.positions), line.lineType);
    }
  }
  for (const Cage& cage : grid.cages) moved.cages.push_back(Cage(images(cage.GetPositions())));
  moved.evenCells = images(grid.evenCells);
  moved.oddCells = images(grid.oddCells);
  return moved;
}

}  // namespace lanternfold
