#pragma once

#include <functional>

#include "engine/draw/sprite_renderer.h"
#include "engine/text/text.h"
#include "model/solver_grid/pe_puzzle_grid.h"

namespace lanternfold {

// One cell of the editor's board. Its colour tells its type (white, green for Given, red for
// Empty), mixed with the tint of its cage, and is laid over the theme's cell as a thin wash.
class PE_PuzzleCell : public Component {
 public:
  // Makes `root` the cell at `position` of a board.
  static PE_PuzzleCell& Build(SceneObject& root, GridPosition position);

  void SetNumber(int n);  // 0 shows nothing.
  // Its colour shows with the next SetColor.
  void SetCellType(PE_PuzzleGrid::CellType type);
  void SetColor(Color tint);
  Color GetColor() const { return color_; }
  void SetEvenCell();
  void SetOddCell();
  void SetEmptyTopSprite();

  void OnPointerDown() override;

  GridPosition pos;
  std::function<void(PE_PuzzleCell&)> onPressed;
  Text* text = nullptr;
  SpriteRenderer* topSR = nullptr;

 private:
  SpriteRenderer* sr_ = nullptr;
  SpriteRenderer* typeMark_ = nullptr;  // Tells the type where a cage's tint hides the colour.
  Color baseColor_ = kWhite;
  Color color_ = kWhite;
};

}  // namespace lanternfold
