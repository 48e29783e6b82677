#pragma once

#include "engine/draw/sprite_renderer.h"

namespace lanternfold {

// One tile of a series' picture: lit once its puzzle is solved.
struct ImagePreview_Puzzle : Component {
  int puzzleNum = 0;  // From 1.
  Sprite finishedSprite, unfinishedSprite;
  SpriteRenderer* image = nullptr;

  void ShowProgress(int solvedPuzzlesNum) {
    image->SetSprite(puzzleNum <= solvedPuzzlesNum ? finishedSprite : unfinishedSprite);
  }
};

// A picture that can be zoomed in steps and dragged about within its frame, the parent's box.
class ImagePreview_Image : public Component {
 public:
  static constexpr float kZoomedScale = 3;
  static constexpr float kBorderSize = 9;

  // Shows the whole picture.
  void Initialize();
  // Goes that many steps in or out, as far as there are any.
  void Zoom(int steps);
  bool IsMinimumZoom() const { return zoomLevel_ == 1; }
  bool IsMaximumZoom() const { return zoomLevel_ == MaximumZoom(); }

  void Update() override;
  void OnPointerDown() override;
  void OnPointerUp() override { selected_ = false; }

 private:
  Vec2 Room() const;
  int MaximumZoom() const;
  void MoveTo(Vec2 target);

  float startingScale_ = 1;
  int zoomLevel_ = 1;
  bool selected_ = false;
  Vec2 selectionPoint_, initialPosition_;
};

}  // namespace lanternfold
