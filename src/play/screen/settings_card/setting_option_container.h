#pragma once

#include <string_view>
#include <vector>

#include "play/screen/settings_card/setting_label.h"

namespace lanternfold {

class SettingOptionContainer;

// One choice of a row. Ids count from 1, left to right.
class SettingOption : public SettingLabel {
 public:
  SettingOption(SettingOptionContainer& container, int optionId)
      : id(optionId), container_(container) {}

  void OnPointerDown() override;

  const int id;

 private:
  SettingOptionContainer& container_;
};

// The plate behind a row's chosen option. As the row's child it slides in with the row.
class SettingOptionHighlight : public SettingFader {
 public:
  void DefaultOption(const SettingOption& option) { MoveTo(option, 0); }
  void OnOptionSelected(const SettingOption& option);
  void Display(float duration, float delay);

  void Update() override;

 private:
  void MoveTo(const SettingOption& option, float duration);

  Transition position_;
  Transition size_;
};

// One row of the settings card: a setting's name at the left and its options at the right. The
// row's origin is its left end.
class SettingOptionContainer : public SettingLabel {
 public:
  static constexpr float kHeight = 0.6f;

  // Gives the row its label, its highlight and an option for each text.
  void AddContents(std::string_view name, const std::vector<std::string_view>& optionTexts);

  virtual void OnOptionSelected(const SettingOption& option);
  // Lines the options up from the right end.
  virtual void Initialize(float width);
  // An id that no option has leaves the highlight where it is.
  void DefaultOption(int id);
  void Display(float duration, float delay) override;

  void Update() override;

 private:
  std::vector<SettingOption*> options_;
  Handle<SettingOptionHighlight> highlight_;  // Removed first when the card closes.
  Transition positionOffset_;
};

}  // namespace lanternfold
