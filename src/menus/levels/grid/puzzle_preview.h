#pragma once

#include <map>
#include <memory>

#include "engine/draw/sprite_renderer.h"
#include "engine/layout/layout.h"
#include "engine/text/text.h"
#include "model/puzzle/level_info.h"
#include "model/puzzle/puzzle_grid.h"
#include "services/theme/theme.h"

namespace lanternfold {

// A puzzle's givens, and its clues above and left of the grid, as texts on a ruled square that
// fills the object's box. A puzzle that cannot be read leaves the square empty.
class PuzzlePreview : public Layout, public ThemeListener {
 public:
  // A level whose name is shorter than three characters stands for the one played last.
  explicit PuzzlePreview(LevelInfo level) : level_(std::move(level)) {}

  // Empty where nothing is shown.
  std::string TextAt(GridPosition position) const;

  void OnCreated() override;
  void Arrange() override;
  void OnThemeChanged(const Theme& theme) override;

 private:
  void AddTexts(const PuzzleGrid& puzzle);

  LevelInfo level_;
  SceneObject* clueContainer_ = nullptr;
  SpriteRenderer* backgroundImage_ = nullptr;
  Drawable* overlayImage_ = nullptr;
  std::map<GridPosition, Text*> textObjects_;
};

}  // namespace lanternfold
