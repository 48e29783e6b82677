#pragma once

#include <deque>
#include <memory>

#include "engine/scene/routine.h"
#include "engine/scene/service.h"
#include "services/notifications/notification_data.h"

namespace lanternfold {

// Shows notifications one at a time, first in, first out. The queue outlives scenes, and a record
// stays at its head for as long as its panel is up.
class NotificationManager : public Service<NotificationManager> {
 public:
  // The button does not close the panel; an action that should calls CloseNotification.
  void QueueNotification(std::string titleText, std::string notificationText,
                         std::string buttonText = {},
                         NotificationData::OnCustomButtonPressed onButtonPressed = {},
                         bool scrolling = false);
  // Shows the head of the queue, unless a panel is up.
  void DisplayNotification();
  void CloseNotification();

  // A panel has finished closing.
  void OnNotificationRemoved(const NotificationData* data);
  // A panel went down with its scene. Actions are bound to that scene, so their records go too.
  void OnNotificationLost();

 private:
  Routine DisplayAfterFrame();

  std::deque<std::shared_ptr<const NotificationData>> queuedNotifications_;
};

}  // namespace lanternfold
