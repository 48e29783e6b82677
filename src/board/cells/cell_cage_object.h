#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/draw/drawable.h"
#include "model/puzzle/puzzle_grid.h"
#include "services/theme/theme.h"

namespace lanternfold {

class Text;

// The part of a cage's dashed outline that lies in one cell, and in the cage's first cell its sum.
class CellCageObject : public Drawable {
 public:
  // What a quarter of the cell shows. "Top" is the top or the bottom, whichever the quarter has.
  enum class Quarter { Blank, SideLine, TopLine, CornerIn, CornerOut, SumCorner };

  // The creator sets these before the first frame. The cage is a copy, so that a miniature need
  // not keep its puzzle: it gives `cageSum` in place of `puzzle`.
  Cage cage;
  GridPosition cellPos;
  std::int64_t cageSum = -1;  // Used when above 0.
  const PuzzleGrid* puzzle = nullptr;
  Text* text = nullptr;

  // The number in a cage's corner: its sum, unless the cage or the puzzle's style says otherwise.
  static std::int64_t ShownNumber(const PuzzleGrid& puzzle, const Cage& cage);

  GridPosition GetCellPos() const { return cellPos; }
  bool IsTopLeft() const { return cage.GetTopLeftPosition() == cellPos; }
  // Empty in a cell that shows no number.
  std::string Label() const;
  // Top left, top right, bottom left, bottom right.
  const std::array<Quarter, 4>& Quarters() const { return quarters_; }

  void Start() override { InitializeSprites(); }
  void Draw(Painter& painter) const override;

 private:
  void InitializeSprites();

  std::array<Quarter, 4> quarters_{};
  Rect sumArea_;  // Kept free of dashes.
};

// The colour of the dashes, a little softer than the givens.
Color CageOutlineColor(const Theme& theme);

// The template of a cage piece, one cell in size.
void CageObjPrefab(SceneObject& root);

}  // namespace lanternfold
