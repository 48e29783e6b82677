/*
 * Runs the action on a click while interactable, and passes each pointer event through Show, which
 * shades the plate.
 */
#include "engine/widgets/button.h"

#include "engine/input/box_collider.h"

namespace lanternfold {
namespace {

constexpr float kHoverShade = 0.06f;
constexpr float kPressShade = 0.14f;

}  // namespace

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  Show(hovered_, pressed_);
}

void Button::OnCreated() { EnsureCollider(Object()); }

void Button::OnClick() {
  // A copy, since the action may replace itself.
  if (const auto action = onClick; action && interactable_) action();
}

void Button::Show(bool hovered, bool pressed) {
  hovered_ = hovered;
  pressed_ = pressed;
  // Leaving a held button clears the shade but keeps pressed_, so coming back brings kPressShade
  // again.
  if (plate) plate->SetShade(!interactable_ || !hovered ? 0 : pressed ? kPressShade : kHoverShade);
}

}  // namespace lanternfold
