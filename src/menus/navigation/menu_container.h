#pragma once

#include <string>
#include <vector>

#include "engine/widgets/dropdown.h"
#include "menus/navigation/menu_button.h"
#include "services/resolution_manager.h"

namespace lanternfold {

// The entries of one menu screen: which is selected, and what pointer and keyboard do with them.
class MenuContainer : public Component, public ThemeListener, public IOnResolutionChanged {
 public:
  void SelectButton(MenuButton& button);
  // Moves by +1 or -1 and wraps around. A disabled neighbour stops the move.
  void SelectButton(int increment);
  void ActivateButton(MenuButton& button);
  void ActivateButton();
  void RemoveButton(const MenuButton& button);

  void ChangeSettings(MenuButton& button);
  static void UpdateSettingsButtonText(MenuButton& button);

  void PopulateResolutionDropdown();
  void ChangeResolution();

  void Start() override;
  void Update() override;
  void OnThemeChanged(const Theme& theme) override;
  void OnResolutionChanged() override;

  std::vector<MenuButton*> buttons;  // In navigation order.
  std::vector<Text*> buttonTitles;
  Dropdown* resolutionDropdown = nullptr;

 private:
  int SelectedIndex() const;
};

}  // namespace lanternfold
