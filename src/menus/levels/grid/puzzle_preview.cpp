/*
 * Draws a small picture of a level's puzzle: a background plate, ruled lines over it and a text
 * for each filled position. OnCreated builds these under two nested objects, the outer for the
 * size of the box and the inner for the board's own placement. AddTexts records each text by
 * position, and both TextAt and the recolouring work from that map.
 */
#include "menus/levels/grid/puzzle_preview.h"

#include "board/board_geometry.h"
#include "menus/levels/level_puzzle.h"
#include "menus/scene_parts.h"
#include "play/level_launch.h"
#include "services/theme/theme_manager.h"
#include "support/text.h"

namespace lanternfold {
namespace {

constexpr std::size_t kShortestLevelName = 3;

// The lines of an empty standard board, in a box of nine by nine units.
class Ruling : public Drawable {
 public:
  void Draw(Painter& painter) const override {
    const Rect box = Object().Box();
    for (int line = 1; line < kGridSize; ++line) {
      const bool partsBoxes = line % kBoxSize == 0;
      const float width = partsBoxes ? kBoxLineWidth : kCellLineWidth;
      const Color ink = GetColor().WithAlpha(partsBoxes ? 1 : kCellLineAlpha);
      const float at = box.min.x + static_cast<float>(line);
      painter.FillRect(Rect::Around({at, 0}, {width, box.Height()}), ink);
      painter.FillRect(Rect::Around({0, at}, {box.Width(), width}), ink);
    }
    painter.FrameRect(box, GetColor(), kBoxLineWidth);
  }

 private:
  static constexpr float kBoxLineWidth = 0.06f, kCellLineWidth = 0.025f, kCellLineAlpha = 0.25f;
};

}  // namespace

std::string PuzzlePreview::TextAt(GridPosition position) const {
  const auto found = textObjects_.find(position);
  return found == textObjects_.end() ? "" : found->second->GetText();
}

void PuzzlePreview::OnCreated() {
  // Only the name is replaced, and before ReadLevelPuzzle, which looks the puzzle up by it when
  // the level has no file path.
  if (level_.levelName.size() < kShortestLevelName)
    level_.levelName = LevelLaunch::current.levelName;
  clueContainer_ = &Object().AddChild("Square").AddChild("Cells");
  // One cell more than the grid's side, to match the positions 0 to kGridSize that AddTexts visits
  // in both directions.
  BoardPlacement::Miniature({0, 0}, kGridSize + 1).ApplyTo(*clueContainer_);
  backgroundImage_ = &AddSpritePart(*clueContainer_, "Board", Sprite::Plate(),
                                    Rect::Around(BoardCentre(kGridSize), {kGridSize, kGridSize}));
  overlayImage_ = &backgroundImage_->Object().Add<Ruling>();
  if (const auto puzzle = ReadLevelPuzzle(level_)) AddTexts(*puzzle);
  OnThemeChanged(CurrentTheme());
}

// The size goes on the parent, because the container itself carries the placement applied in
// OnCreated.
void PuzzlePreview::Arrange() { clueContainer_->Parent()->SetScale(Object().Size()); }

void PuzzlePreview::OnThemeChanged(const Theme& theme) {
  backgroundImage_->SetColor(theme.cellBackground);
  overlayImage_->SetColor(theme.outline);
  for (const auto& [position, text] : textObjects_) {
    text->SetColor(position.IsOnStandardGrid() ? theme.givenText : theme.clueText);
  }
}

void PuzzlePreview::AddTexts(const PuzzleGrid& puzzle) {
  for (int row = 0; row <= kGridSize; ++row) {
    for (int column = 0; column <= kGridSize; ++column) {
      const GridPosition position{row, column};
      const std::string value = puzzle.GetStringAtPosition(position);
      // An empty value and an "x" of either case get no text and no map entry, so TextAt returns
      // an empty string for them.
      if (value.empty() || ToLower(value) == "x") continue;
      textObjects_[position] =
          &AddTextPart(*clueContainer_, "Value", value, OneLine(0.6f, FontWeight::SemiBold),
                       Rect::Around(CellCentre(position), {1, 1}));
    }
  }
}

}  // namespace lanternfold
