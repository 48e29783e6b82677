#pragma once

#include <string>

#include "engine/draw/sprite_renderer.h"
#include "engine/layout/grid_layout.h"
#include "services/motion/transition.h"
#include "services/resolution_manager.h"
#include "services/theme/theme.h"

namespace lanternfold {

struct LevelSelect;

// The popup of the numbered level grid: the puzzle's givens beside, or above, its information
// panel. It rises from below over the dimmed scene.
class LevelPreviewContainer : public Component, public ThemeListener, public IOnResolutionChanged {
 public:
  // Lifts the dimming and slides away.
  void Cancel();
  // The popup is gone `duration` seconds later.
  void SlideAway(float duration);

  void OnCreated() override;
  void Update() override;
  void OnThemeChanged(const Theme& theme) override;
  void OnResolutionChanged() override;

 private:
  Routine RemoveAfter(float seconds);

  SpriteRenderer* image_ = nullptr;
  GridLayout* layoutGroup_ = nullptr;
  Transition position_;
};

// Opens the popup for a level of the pack. A level that it does not hold opens nothing.
void LoadPreview(const LevelSelect& pack, const std::string& level);

}  // namespace lanternfold
