/*
 * Shows queued notifications one at a time. The front entry stays in the queue while its panel is
 * open; the removal callback takes it out and schedules the next one.
 */
#include "services/notifications/notification_manager.h"

#include "engine/scene/scene.h"
#include "services/notifications/popup_notification.h"

namespace lanternfold {

void NotificationManager::QueueNotification(std::string titleText, std::string notificationText,
                                            std::string buttonText,
                                            NotificationData::OnCustomButtonPressed onButtonPressed,
                                            bool scrolling) {
  // The values follow the field order of NotificationData; the second button and the close text
  // keep their defaults.
  queuedNotifications_.push_back(std::make_shared<NotificationData>(
      NotificationData{std::move(titleText), std::move(notificationText), std::move(buttonText),
                       std::move(onButtonPressed), scrolling}));
  DisplayNotification();
}

void NotificationManager::DisplayNotification() {
  if (queuedNotifications_.empty() || PopupNotification::IsNotificationDisplayed()) return;
  PopupNotification::CreateNotification(queuedNotifications_.front());
}

void NotificationManager::CloseNotification() {
  if (auto* panel = Find<PopupNotification>()) panel->DestroyNotification();
}

void NotificationManager::OnNotificationRemoved(const NotificationData* data) {
  if (queuedNotifications_.empty()) return;
  // Compared by identity, so that removing a panel with other data does not discard a notification
  // still waiting.
  if (queuedNotifications_.front().get() == data) queuedNotifications_.pop_front();
  if (!queuedNotifications_.empty()) StartRoutine(DisplayAfterFrame());
}

void NotificationManager::OnNotificationLost() {
  // Drops every entry that carries an action; plain messages stay queued.
  std::erase_if(queuedNotifications_, [](const auto& data) { return bool(data->onButtonPressed); });
}

Routine NotificationManager::DisplayAfterFrame() {
  // Opens the next panel at the end of the frame, not inside the removal callback.
  co_await Wait::EndOfFrame();
  DisplayNotification();
}

}  // namespace lanternfold
