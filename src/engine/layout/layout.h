#pragma once

#include "engine/scene/scene_object.h"

namespace lanternfold {

// A component that sizes or places its object or the object's children. Layouts run before the
// drawing whenever a size, a text or the tree has changed, parents first, again and again until
// no size changes any more. So a layout may fit itself to its content, and its parent follows.
class Layout : public Component {
 public:
  virtual void Arrange() = 0;
};

// Call after changing a layout's fields once its scene is running.
void InvalidateLayout();
// Has the layout run again without making the whole picture again: whatever the layout then moves
// or resizes notes that itself. For a change that only some layout might follow.
void InvalidateLayoutOnly();

// Lays everything out now, for code that needs the sizes before the frame is drawn.
void RebuildLayout();

// The children that a layout places: the active ones, but for those with Anchors of their own.
std::vector<SceneObject*> ArrangedChildren(const SceneObject& parent);

// A layout written in place, for what the ready-made ones cannot do.
class CustomLayout : public Layout {
 public:
  explicit CustomLayout(std::function<void(SceneObject&)> arrange) : arrange_(std::move(arrange)) {}

  void Arrange() override { arrange_(Object()); }

 private:
  std::function<void(SceneObject&)> arrange_;
};

// Gives its object the height that the Text on it needs at the object's width.
class FitTextHeight : public Layout {
 public:
  void Arrange() override;
};

}  // namespace lanternfold
