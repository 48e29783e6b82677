#pragma once

#include <functional>

#include "engine/draw/sprite_renderer.h"
#include "engine/text/text.h"

namespace lanternfold {

// Runs an action on a click, and shades its plate under the pointer. It gives its object a
// collider when there is none.
class Button : public Component {
 public:
  explicit Button(std::function<void()> action = {}) : onClick(std::move(action)) {}

  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);

  void OnCreated() override;
  void OnClick() override;
  void OnPointerEnter() override { Show(true, pressed_); }
  void OnPointerExit() override { Show(false, pressed_); }
  void OnPointerDown() override { Show(hovered_, true); }
  void OnPointerUp() override { Show(hovered_, false); }

  std::function<void()> onClick;
  SpriteRenderer* plate = nullptr;
  Text* label = nullptr;

 private:
  void Show(bool hovered, bool pressed);

  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace lanternfold
