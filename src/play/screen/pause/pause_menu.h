#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "services/motion/transition.h"
#include "services/resolution_manager.h"

namespace lanternfold {

class BoxCollider;

// A sheet that slides up over the whole screen, stops the clock and offers the ways out of the
// puzzle.
class PauseMenu : public Component, public IOnResolutionChanged {
 public:
  // Builds the menu on a canvas of its own under `scene`.
  static PauseMenu& Build(SceneObject& scene);

  explicit PauseMenu(BoxCollider& screenCollider) : screenCollider_(screenCollider) {}

  void ShowPauseMenu(bool show);
  void SaveAndGoToScene(const std::string& scene);

  void OnResolutionChanged() override;
  void Start() override { OnResolutionChanged(); }
  void LateUpdate() override;

 private:
  void AddContents();

  BoxCollider& screenCollider_;
  SceneObject* container_ = nullptr;
  Transition position_ = Transition::Still({0, -1});  // In screen heights.
};

}  // namespace lanternfold
