/*
 * Serves a collider's area, falling back to the object's box at each call, so an unset area
 * follows later resizing.
 */
#include "engine/input/box_collider.h"

#include "engine/scene/scene_object.h"

namespace lanternfold {

BoxCollider& BoxCollider::SetArea(Rect area) {
  // Wrapped because Change deduces one type from both arguments.
  Change(area_, std::optional(area));
  return *this;
}

Rect BoxCollider::Bounds() const { return area_.value_or(Object().Box()); }

BoxCollider& EnsureCollider(SceneObject& object) {
  BoxCollider* const existing = object.Get<BoxCollider>();
  return existing ? *existing : object.Add<BoxCollider>();
}

}  // namespace lanternfold
