#pragma once

// What the calculators ask of play. They are given it when the puzzle is set up.

#include <vector>

#include "model/play/play_state.h"
#include "model/puzzle/grid_position.h"
#include "model/puzzle/puzzle_grid.h"

namespace lanternfold {

// The puzzle, the clues' working that the calculators strike sets out in, and the cells whose
// cages they show.
class CalculatorHost {
 public:
  virtual const PuzzleGrid& GetPuzzle() const = 0;
  virtual ClueWorking& GetClueWorking() const = 0;
  // In the order they were selected.
  virtual std::vector<GridPosition> GetSelectedPositions() const = 0;
  // The cells under fog, whose cages show no sum yet.
  virtual std::vector<GridPosition> GetCurrentFogPositions() const = 0;

 protected:
  ~CalculatorHost() = default;
};

}  // namespace lanternfold
