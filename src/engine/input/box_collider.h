#pragma once

#include <optional>

#include "engine/draw/sorted_component.h"

namespace lanternfold {

// Makes its object a pointer target. Of the colliders under the pointer only the topmost is hit,
// in the same order as the drawing. SetEnabled(false) lets the pointer through.
class BoxCollider : public SortedComponent {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Rect area) : area_(area) {}

  // The hit area in the object's own units; the object's box unless set.
  BoxCollider& SetArea(Rect area);
  Rect Bounds() const override;

 private:
  std::optional<Rect> area_;
};

// The object's collider, added if it has none.
BoxCollider& EnsureCollider(SceneObject& object);

}  // namespace lanternfold
