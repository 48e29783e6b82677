#pragma once

// The puzzle screen's three bare icons. Each acts on the press.

#include "engine/scene/component.h"
#include "services/theme/theme.h"

namespace lanternfold {

class SpriteRenderer;

// An icon in the theme's menu colour, with a plate that shows only under the pointer.
class MenuToolButton : public Component, public ThemeListener {
 public:
  MenuToolButton(SpriteRenderer& plate, SpriteRenderer& icon) : plate_(plate), icon_(icon) {}

  void OnThemeChanged(const Theme& theme) override;
  void Start() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;

 private:
  SpriteRenderer& plate_;
  SpriteRenderer& icon_;
};

// The back arrow: opens the pause menu.
class PauseButton : public MenuToolButton {
 public:
  using MenuToolButton::MenuToolButton;
  void OnPointerDown() override;
};

// Saves the level and leaves for the settings screens.
class SettingsButton : public MenuToolButton {
 public:
  using MenuToolButton::MenuToolButton;
  void OnPointerDown() override;
};

// Opens and closes the hint panel.
class HintButton : public MenuToolButton {
 public:
  using MenuToolButton::MenuToolButton;
  void OnPointerDown() override;
};

PauseButton& AddPauseButton(SceneObject& parent);
SettingsButton& AddSettingsButton(SceneObject& parent);
HintButton& AddHintButton(SceneObject& parent);

}  // namespace lanternfold
