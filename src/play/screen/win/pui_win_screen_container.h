#pragma once

#include "play/screen/panels/puzzle_ui_container.h"
#include "services/motion/transition.h"

namespace lanternfold {

class BoxCollider;
class WinScreenContainer;

// The win screen's panel. At the win it darkens the whole screen, keeps every tap off what lies
// below, and lays a card under the rows.
class PUI_WinScreenContainer : public PuzzleUIContainer {
 public:
  // The rows are built on `canvas`.
  static PUI_WinScreenContainer& Build(SceneObject& object, SceneObject& canvas);

  PUI_WinScreenContainer(SceneObject& overlay, SceneObject& card, BoxCollider& winScreenCollider)
      : overlay_(overlay), card_(card), winScreenCollider_(winScreenCollider) {}

  void ShowWinScreen();
  bool IsShowing() const;

  void Update() override;

 private:
  void Repaint() override;

  SceneObject& overlay_;
  SceneObject& card_;
  BoxCollider& winScreenCollider_;
  WinScreenContainer* winScreen_ = nullptr;
  Transition opacity_;  // In x.
};

}  // namespace lanternfold
