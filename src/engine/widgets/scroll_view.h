#pragma once

#include <optional>

#include "engine/layout/layout.h"

namespace lanternfold {

// A window onto taller content, moved by the wheel, by a drag that may start on any widget inside,
// or by its bar. The content is as wide as the window and sets its own height.
class ScrollView : public Layout {
 public:
  // How far the content has moved up, from 0 to MaxOffset.
  float Offset() const { return offset_; }
  float MaxOffset() const;
  void ScrollTo(float offset);
  // Scrolls just far enough to show an object of the content whole.
  void Reveal(const SceneObject& item);

  void OnCreated() override;
  void Arrange() override;
  void Update() override;

  SceneObject* content = nullptr;
  SceneObject* bar = nullptr;  // Optional; shown at the right edge while there is more to see.
  float barRoom = 0;           // Width that the content then leaves free.

 private:
  struct Drag {
    float pointerAtStart;
    float offsetAtStart;
    float offsetPerUnit;  // The content follows the pointer; the bar goes the other way, faster.
    bool hasBegun = false;
  };

  float PointerHeight() const;
  float BarTravel() const;
  void BeginDrag(const SceneObject& pressed);
  void FollowDrag();
  void Coast();

  float offset_ = 0;
  float speed_ = 0;
  std::optional<Drag> drag_;
};

}  // namespace lanternfold
