#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/text/text.h"
#include "services/motion/transition.h"
#include "services/theme/theme.h"

namespace lanternfold {

struct LevelSelect;

// The level grid's star count. After a win it counts up through the new stars, and its icon pops
// at each.
class StarCounter : public Component, public ThemeListener {
 public:
  explicit StarCounter(LevelSelect& pack) : ls_(pack) {}

  void Start() override;
  void Update() override;
  void OnThemeChanged(const Theme& theme) override;

 private:
  LevelSelect& ls_;  // Not const: its starting count clears the news of a win.
  SpriteRenderer* container_ = nullptr;
  Text *currentStars_ = nullptr, *maxStars_ = nullptr;
  Transition ticker_, iconScale_;
  int current_ = 0;
  bool hidesLastDigit_ = false;
};

}  // namespace lanternfold
