/*
 * Replaces many settings at once through the SettingsManager and saves them; the two presets then
 * queue a message. Restoring the defaults also refreshes the texts of the settings entries, and
 * can be called without the message.
 */
#include "menus/settings/settings_presets.h"

#include "menus/navigation/menu_container.h"
#include "menus/settings/settings_menu_button.h"
#include "progress/level_manager.h"
#include "services/notifications/notification_manager.h"
#include "services/settings_manager.h"

namespace lanternfold {

// The new values have to be in place before the texts are refreshed, since UpdateText reads the
// present settings. Menu buttons are updated one by one through MenuContainer, and
// SettingsMenuButton objects by a broadcast.
void RestoreDefaultSettings() {
  SettingsManager::instance->DefaultSettings();
  for (MenuButton* entry : FindAll<MenuButton>()) MenuContainer::UpdateSettingsButtonText(*entry);
  Broadcast(&SettingsMenuButton::UpdateText);
  LevelManager::instance->SaveSettings();
}

void ApplyDefaultPreset() {
  RestoreDefaultSettings();
  NotificationManager::instance->QueueNotification("Default Settings",
                                                   "Settings restored to default values.");
}

void ApplyWebAppPreset() {
  SettingsManager::instance->WebAppSettings();
  LevelManager::instance->SaveSettings();
  // This list is fixed text, not built from the settings, so it has to be kept in step with what
  // WebAppSettings assigns.
  NotificationManager::instance->QueueNotification("Web App Settings",
                                                   "The following settings have been assigned:\n\n"
                                                   "Puzzle Layout → Number Pad\n"
                                                   "Control Method → Selection\n"
                                                   "Double Notation → Double Notation\n"
                                                   "Default Multi-Cell Entry → Full Number\n"
                                                   "Auto Remove Restricted Notes → Off\n"
                                                   "Highlight Restricted Cells → Off\n"
                                                   "Highlight Matching Numbers → Off\n"
                                                   "Highlight Errors → Duplicates Only");
}

}  // namespace lanternfold
