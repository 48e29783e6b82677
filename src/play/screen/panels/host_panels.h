#pragma once

// The panels that only keep room for something that sizes itself from them.

#include "hints/panel/hint_host.h"
#include "play/screen/panels/puzzle_ui_container.h"
#include "services/resolution_manager.h"

namespace lanternfold {

class BoxCollider;

// Holds the killer and sandwich calculators.
class PUI_CombinationContainer : public PuzzleUIContainer {
 public:
  static PUI_CombinationContainer& Build(SceneObject& object);

 private:
  void Repaint() override;
};

// The place of the hint panel.
class PUI_HintContainer : public PuzzleUIContainer, public HintArea, public IOnResolutionChanged {
 public:
  static PUI_HintContainer& Build(SceneObject& object);

  explicit PUI_HintContainer(BoxCollider& boxCollider) : boxCollider_(boxCollider) {}

  Vec2 AreaSize() const override { return GetSize(); }
  Vec2 AreaCenter() const override;
  void EnableCollider(bool enable) override;

  void OnResolutionChanged() override;

 private:
  void Repaint() override;

  BoxCollider& boxCollider_;
};

}  // namespace lanternfold
