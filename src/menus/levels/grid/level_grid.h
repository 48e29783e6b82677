#pragma once

#include "engine/layout/anchors.h"
#include "engine/layout/grid_layout.h"
#include "services/resolution_manager.h"

namespace lanternfold {

struct LevelSelect;

// The plainer level screen: one numbered square for each level of a pack, each opening a popup.
// It sits on the content of a scroll area.
class LevelGrid : public Component, public IOnResolutionChanged {
 public:
  LevelGrid(const LevelSelect& pack, Anchors& scrollArea) : pack_(pack), scrollArea_(scrollArea) {}

  void OnCreated() override;
  void OnResolutionChanged() override { UpdateButtonSize(); }

 private:
  void UpdateButtonSize();

  const LevelSelect& pack_;
  Anchors& scrollArea_;
  GridLayout* content_ = nullptr;
};

}  // namespace lanternfold
