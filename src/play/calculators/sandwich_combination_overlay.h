#pragma once

#include "engine/scene/component.h"
#include "services/motion/transition.h"

namespace lanternfold {

class BoxCollider;
class SpriteRenderer;

// Dims the screen behind a panel that slides in. A press on it sends away the calculators and the
// hint panel.
class SandwichCombinationOverlay : public Component {
 public:
  // The orders that ShowOverlay takes: a dim behind the calculators, and one that covers them too.
  static constexpr int kBehindCalculators = 10;
  static constexpr int kOverCalculators = 17;
  // Those orders count from here, above the board and the buttons.
  static constexpr int kBaseOrder = 40;

  void ShowOverlay(bool show, float duration, int orderInLayer);
  bool IsShowing() const { return showing_; }

  void OnCreated() override;
  void LateUpdate() override;
  void OnPointerDown() override;

 private:
  SpriteRenderer* sr_ = nullptr;
  BoxCollider* boxCollider_ = nullptr;
  Transition color_;
  bool showing_ = false;
};

}  // namespace lanternfold
