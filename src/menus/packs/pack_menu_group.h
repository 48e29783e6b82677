#pragma once

#include <string>

#include "menus/packs/pack_button.h"

namespace lanternfold {

// A titled group of the pack menu: a panel as high as its rows make it.
class PackMenuGroup : public Component, public ThemeListener {
 public:
  void SetTitleText(std::string title) { titleText_->SetText(std::move(title)); }
  // With an empty `levelSelectID` the row shows only its title and runs `onButtonPressed`.
  void AddLevelSelectButton(const std::string& levelSelectTitle, const std::string& levelSelectID,
                            const PackButton::OnCustomButtonPressed& onButtonPressed = {});

  void OnCreated() override;
  void OnThemeChanged(const Theme& theme) override;

 private:
  Text* titleText_ = nullptr;
  SpriteRenderer* titleBackground_ = nullptr;
};

}  // namespace lanternfold
