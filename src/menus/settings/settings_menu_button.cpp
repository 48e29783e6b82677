/*
 * Lights the plates of a settings row as the pointer passes and handles clicks on them. Enter and
 * exit note where the pointer is, and FollowPointer turns that into light when the plate may
 * change. Clicks do nothing while a popup notification is displayed.
 */
#include "menus/settings/settings_menu_button.h"

#include "menus/navigation/entry_colors.h"
#include "services/frame_manager.h"
#include "services/notifications/popup_notification.h"

namespace lanternfold {

void SettingsRowPlate::UpdateColors() {
  const EntryColors colors = EntryColors::For(isSelected_);
  text.SetColor(colors.ink);
  plate_.SetColor(colors.plate);
  FrameManager::RequestFullFramerate(0);
}

void SettingsRowPlate::OnPointerEnter() {
  isPointerOver_ = true;
  FollowPointer();
}

void SettingsRowPlate::OnPointerExit() {
  isPointerOver_ = false;
  FollowPointer();
}

// Also runs from Update, so a change held back by a popup is made once it has closed. The first
// test spares the recolouring when the light already matches the pointer.
void SettingsRowPlate::FollowPointer() {
  if (isSelected_ == isPointerOver_ || !FollowsPointer()) return;
  isSelected_ = isPointerOver_;
  UpdateColors();
}

void SettingsMenuButton::OnCreated() {
  UpdateText();
  UpdateColors();
}

bool SettingsMenuButton::FollowsPointer() const {
  return !PopupNotification::IsNotificationDisplayed();
}

void SettingsMenuButton::OnClick() {
  if (PopupNotification::IsNotificationDisplayed()) return;
  ChangeSettingsOption(settingsOption);
  UpdateText();
}

void SettingsMenuButtonQuestion::OnClick() {
  const std::string_view help = SettingsHelp(settingsOption);
  if (help.empty() || PopupNotification::IsNotificationDisplayed()) return;
  PopupNotification::CreateNotification(std::string(SettingsTitle(settingsOption)),
                                        std::string(help));
}

}  // namespace lanternfold
