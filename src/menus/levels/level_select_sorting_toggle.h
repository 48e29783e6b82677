#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/text/text.h"
#include "services/resolution_manager.h"

namespace lanternfold {

class LevelSelectViewer;

// Names the level list's order; a click goes on to the next. A changed order is saved on leaving.
class LevelSelectSortingToggle : public Component, public IOnResolutionChanged {
 public:
  explicit LevelSelectSortingToggle(LevelSelectViewer& viewer) : viewer_(viewer) {}

  void OnCreated() override;
  void OnClick() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnResolutionChanged() override;
  void OnApplicationQuit() override { SaveIfChanged(); }
  void OnDestroy() override { SaveIfChanged(); }

 private:
  void ShowMode();
  void SaveIfChanged();

  LevelSelectViewer& viewer_;
  SpriteRenderer *plate_ = nullptr, *icon_ = nullptr;
  Text* text_ = nullptr;
  bool changed_ = false;
};

}  // namespace lanternfold
