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
  explicit StarCounter(const LevelSelect& pack) : ls_(pack) {}

  void Start() override;
  void Update() override;
  void OnThemeChanged(const Theme& theme) override;

 private:
  const LevelSelect& ls_;
  SpriteRenderer* container_ = nullptr;
  Text *currentStars_ = nullptr, *maxStars_ = nullptr;
  Transition ticker_, iconScale_;
  int current_ = 0;
  bool hidesLastDigit_ = false;
};

}  // namespace lanternfold
