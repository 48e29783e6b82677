#pragma once

#include <utility>
#include <vector>

#include "engine/scene/routine.h"
#include "play/play_screen.h"
#include "play/screen/settings_card/setting_option_container.h"

namespace lanternfold {

// The card's column: a title and the rows, which fade in one after the other.
class SettingMenuContainer : public Component {
 public:
  SettingMenuContainer(SettingMenuTitle& title,
                       std::vector<SettingOptionContainer*> optionContainers)
      : title_(title), optionContainers_(std::move(optionContainers)) {}

  // Lays the column out over the card's target size, at the end of the frame.
  void Initialize();
  void Display(float delay);
  void Remove(float duration);

  void Start() override;

 private:
  Routine LayOut();

  SettingMenuTitle& title_;
  std::vector<SettingOptionContainer*> optionContainers_;
};

// A card over the board that changes gameplay settings without leaving the puzzle, which is paused
// for as long as the card exists. It starts at no size: call LoadGameplaySettings or SetSize in
// the frame in which it is made. Escape closes it.
class SettingsContainer : public Component, public PlayBlocker {
 public:
  static SettingsContainer& Build(SceneObject& object);

  void SetSize(float width, float height, float duration);
  void SetWidth(float width);
  void SetHeight(float height);
  void LoadGameplaySettings();
  Vec2 TargetSize() const { return size_; }

  void Remove();

  void Start() override;
  void Update() override;

 private:
  Routine EndOnceShrunk();

  Vec2 size_;
  Transition sizeTransition_;
};

}  // namespace lanternfold
