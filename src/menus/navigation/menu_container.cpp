/*
 * Keeps one selection over a list of menu entries and serves both pointer and keys. Pointer events
 * come in from the buttons and key presses from Update, and both end in the same overloads, which
 * turn disabled entries away. The selection lives in the buttons themselves and SelectedIndex
 * finds it anew each time, so no stored index can go stale. An activated entry either changes its
 * setting and refreshes its text, or hands its kind to ActivateButtonType.
 */
#include "menus/navigation/menu_container.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/input/input.h"
#include "menus/navigation/menu_actions.h"
#include "play/level_launch.h"
#include "progress/level_manager.h"
#include "services/game_manager.h"
#include "services/puzzle_preview_overlay.h"
#include "services/settings_manager.h"
#include "services/theme/theme_manager.h"
#include "support/lists.h"
#include "support/text.h"

namespace lanternfold {
namespace {

std::string ResolutionText(Resolution size) {
  return std::to_string(size.width) + " x " + std::to_string(size.height);
}

}  // namespace

void MenuContainer::SelectButton(MenuButton& button) {
  if (!button.IsEnabled()) return;
  // Every entry is told, not just the two that change, so at most one stays selected.
  for (MenuButton* entry : buttons) entry->SetSelected(entry == &button);
}

void MenuContainer::SelectButton(int increment) {
  const int count = static_cast<int>(buttons.size());
  // With four entries, +1 from the last gives (3 + 1 + 8) % 4 = 0, and -1 from the first gives 3.
  // Twice the count is added because SelectedIndex may be -1: with a single entry, -1 - 1 + 2 is
  // 0, still a valid index. A disabled target leaves the selection where it is.
  if (count > 0) SelectButton(*buttons[(SelectedIndex() + increment + 2 * count) % count]);
}

void MenuContainer::ActivateButton(MenuButton& button) {
  // While a scene change is pending a second press is ignored, so it cannot start another action
  // during the fade.
  if (!button.IsEnabled() || GameManager::IsSceneChangePending()) return;
  // Return, Space or a click meant for the open list must not set off an entry as well.
  if (resolutionDropdown && resolutionDropdown->IsOpen()) return;
  if (button.settingsOption == SettingsOption::None) {
    ActivateButtonType(button.buttonType);
  } else {
    ChangeSettings(button);
  }
}

void MenuContainer::ActivateButton() {
  if (const int selected = SelectedIndex(); selected >= 0) ActivateButton(*buttons[selected]);
}

void MenuContainer::RemoveButton(const MenuButton& button) {
  std::erase(buttons, &button);
  // The removed entry may have been the selected one, so the selection moves to the front.
  if (!buttons.empty()) SelectButton(*buttons.front());
}

void MenuContainer::ChangeSettings(MenuButton& button) {
  ChangeSettingsOption(button.settingsOption);
  // Must follow the change, since the text is read back from the setting.
  UpdateSettingsButtonText(button);
}

void MenuContainer::UpdateSettingsButtonText(MenuButton& button) {
  if (button.settingsOption == SettingsOption::None) return;
  button.text->SetText(GetSettingsButtonText(button.settingsOption));
}

void MenuContainer::PopulateResolutionDropdown() {
  std::vector<Resolution> sizes = Platform::Current().SupportedResolutions();
  std::sort(sizes.begin(), sizes.end());
  std::vector<std::string> options;
  // Sizes that read the same are offered once, in the sorted order.
  for (const Resolution size : sizes) AddUnique(options, ResolutionText(size));

  const auto current =
      std::find(options.begin(), options.end(), ResolutionText(Camera::ScreenSize()));
  const int index = static_cast<int>(current - options.begin());
  // The options go in before the value, which is an index into them.
  resolutionDropdown->SetOptions(options);
  resolutionDropdown->SetValue(index);
}

void MenuContainer::ChangeResolution() {
  const bool fullScreen =
      SettingsManager::instance->fullscreenMode == Settings::FullscreenMode::Fullscreen;
  for (const Resolution size : Platform::Current().SupportedResolutions()) {
    // The chooser only knows texts, so the size is found again by formatting each one in the same
    // way. Both places must go on using ResolutionText, or nothing would match.
    if (ResolutionText(size) != resolutionDropdown->ValueText()) continue;
    Platform::Current().SetResolution(size, fullScreen);
    break;
  }
  LevelManager::instance->SaveSettings();
}

void MenuContainer::Start() {
  // Escape leads here from the settings, past the way back to the puzzle.
  if (ContainsText(CurrentSceneName(), "MainMenu")) LevelLaunch::goBackToPuzzle = false;

  for (MenuButton* button : buttons) UpdateSettingsButtonText(*button);
  // The front entry may be disabled, and SelectButton would then ignore it and leave the menu
  // without a selection.
  const auto first = std::find_if(buttons.begin(), buttons.end(),
                                  [](const MenuButton* button) { return button->IsEnabled(); });
  if (first != buttons.end()) SelectButton(**first);
  if (resolutionDropdown) PopulateResolutionDropdown();
  // The overlay may still cover the screen from the fade that led here.
  if (auto* overlay = Find<PuzzlePreviewOverlay>()) overlay->HideOverlay();
  // Gives the titles their first colour without waiting for a change of theme.
  OnThemeChanged(CurrentTheme());
}

// The chooser must not go on showing a size that the window has left.
void MenuContainer::OnResolutionChanged() {
  if (resolutionDropdown) PopulateResolutionDropdown();
}

void MenuContainer::Update() {
  if (Input::WasPressed(Key::Down)) SelectButton(+1);
  if (Input::WasPressed(Key::Up)) SelectButton(-1);
  // Joined in one condition, so both keys in the same frame activate the entry only once.
  if (Input::WasPressed(Key::Return) || Input::WasPressed(Key::Space)) ActivateButton();
}

void MenuContainer::OnThemeChanged(const Theme& theme) {
  for (Text* title : buttonTitles) title->SetColor(theme.menuButtonBackground);
}

// Gives -1 when nothing is selected, which ActivateButton tests for and the stepping overload of
// SelectButton allows for in its sum.
int MenuContainer::SelectedIndex() const {
  const auto selected = std::find_if(buttons.begin(), buttons.end(),
                                     [](const MenuButton* button) { return button->IsSelected(); });
  return selected == buttons.end() ? -1 : static_cast<int>(selected - buttons.begin());
}

}  // namespace lanternfold
