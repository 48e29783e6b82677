#pragma once

#include <deque>
#include <optional>

#include "engine/scene/scene_object.h"

namespace lanternfold {

class LevelSelectViewer;

// Holds the cards of the level list and scrolls them: by drag and fling, wheel and keys, alike at
// every frame rate. The offset is its y position: 0 shows the top, more shows later cards.
class LevelSelectContainer : public Component {
 public:
  explicit LevelSelectContainer(const LevelSelectViewer& viewer) : levelSelectViewer_(viewer) {}

  float Offset() const { return Object().Position().y; }
  float MaxOffset() const;

  // A card was pressed: the list stops, and follows the pointer once that moves.
  void BeginPress();
  bool IsDragging() const;

  // Both jump, and end any drag or fling. The first takes every card to be closed.
  void FocusOnPreview(int previewNum);
  // Moves as little as needed to lie from `maxY` up to `minY`; `minY` wins when they cross.
  void FitOnScreen(float maxY, float minY);

  void Update() override;

 private:
  struct Press {
    Vec2 startMousePosition;
    float startingOffset;
    bool hasMoved = false;
  };

  struct MousePosTuple {
    double time;
    float y;
  };

  void FollowPress();
  void UpdateMousePositions();
  float FlingSpeed() const;
  void Accelerate(float direction);
  void Coast();
  void MoveTo(float offset);
  void JumpTo(float offset);

  const LevelSelectViewer& levelSelectViewer_;
  std::optional<Press> press_;
  std::deque<MousePosTuple> mousePositions_;  // Oldest first.
  float scrollSpeed_ = 0;                     // Units a second, towards later cards.
};

}  // namespace lanternfold
