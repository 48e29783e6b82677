#pragma once

#include <memory>
#include <vector>

#include "board/builder/board_builder.h"
#include "model/puzzle/digit_set.h"

namespace lanternfold {

// The board being played, and the questions that play asks about the player's digits on it.
struct PlayBoard : BoardObjects {
  std::shared_ptr<const PuzzleGrid> puzzle;

  PlayBoard() = default;
  PlayBoard(BoardObjects built, std::shared_ptr<const PuzzleGrid> shown);

  // The next cell in a direction, going round the edges and passing over gaps.
  CellObject& CellAfter(CellObject& start, GridPosition step) const;

  // The cells under fog now, in board order.
  std::vector<GridPosition> FogPositions() const;
  // The cells that may not repeat `digit` when `cell` holds it, `cell` among them. What lies under
  // `fog` is not given away.
  std::vector<CellObject*> RestrictedCells(const CellObject& cell, int digit,
                                           const std::vector<GridPosition>& fog) const;

  // The digits placed as often as the grid is wide, rightly or not.
  DigitSet CompleteDigits() const;
  bool IsSolved() const;
};

}  // namespace lanternfold
