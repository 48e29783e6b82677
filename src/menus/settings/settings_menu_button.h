#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/text/text.h"
#include "menus/settings/settings_option.h"

namespace lanternfold {

// A plate of a settings row, lit while the pointer is over it.
class SettingsRowPlate : public Component {
 public:
  SettingsRowPlate(SettingsOption option, SpriteRenderer& plate, Text& label)
      : settingsOption(option), text(label), plate_(plate) {}

  void UpdateColors();

  void OnCreated() override { UpdateColors(); }
  void Update() override { FollowPointer(); }
  void OnPointerEnter() override;
  void OnPointerExit() override;

  const SettingsOption settingsOption;
  Text& text;

 protected:
  // While this is false the plate keeps its light, and catches up with the pointer afterwards.
  virtual bool FollowsPointer() const { return true; }

 private:
  void FollowPointer();

  SpriteRenderer& plate_;
  bool isSelected_ = false;
  bool isPointerOver_ = false;
};

// Shows a setting's value; a click steps it on.
class SettingsMenuButton : public SettingsRowPlate {
 public:
  using SettingsRowPlate::SettingsRowPlate;

  void UpdateText() { text.SetText(GetSettingsButtonText(settingsOption)); }

  void OnCreated() override;
  void OnClick() override;

 protected:
  // A popup notification over the rows holds their light as it was.
  bool FollowsPointer() const override;
};

// The question mark beside it, which explains the setting.
class SettingsMenuButtonQuestion : public SettingsRowPlate {
 public:
  using SettingsRowPlate::SettingsRowPlate;

  void OnClick() override;
};

}  // namespace lanternfold
