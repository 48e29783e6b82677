#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/layout/layout.h"
#include "engine/text/text.h"
#include "model/puzzle/level_info.h"
#include "services/theme/theme.h"

namespace lanternfold {

struct LevelSelect;

// One numbered square of the level grid. A click opens the level's popup unless it is locked; a
// locked one shows the stars that it needs.
class LevelSelectButton : public Layout, public ThemeListener {
 public:
  LevelSelectButton(const LevelSelect& pack, LevelInfo level, int number)
      : levelSelect_(pack), level_(std::move(level)), number_(number) {}

  void OnCreated() override;
  void Arrange() override;
  void OnClick() override;
  void OnThemeChanged(const Theme& theme) override;

 private:
  const LevelSelect& levelSelect_;
  const LevelInfo level_;
  const int number_;

  SceneObject* face_ = nullptr;
  SpriteRenderer *buttonColorImage_ = nullptr, *buttonOutlineImage_ = nullptr, *tick_ = nullptr;
  SpriteRenderer *lockInnerImage_ = nullptr, *lockOutlineImage_ = nullptr, *padlock_ = nullptr;
  Text *text_ = nullptr, *lockText_ = nullptr;
};

}  // namespace lanternfold
