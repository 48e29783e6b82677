#pragma once

#include <memory>

#include "engine/widgets/button.h"
#include "services/motion/transition_manager.h"
#include "services/notifications/notification_data.h"

namespace lanternfold {

// A panel with a title, a text and perhaps an action, which slides in from above. It sits on a
// child of its template's root; the root is what fades, and what goes when it closes.
class PopupNotification : public Component {
 public:
  static bool IsNotificationDisplayed();
  // These show a panel at once, past the queue of NotificationManager.
  static PopupNotification& CreateNotification(std::string titleText, std::string notificationText);
  static PopupNotification& CreateNotification(std::shared_ptr<const NotificationData> data);

  void SetText(std::string title, std::string body);
  // Slides the panel out, then removes it.
  void DestroyNotification();

  void OnCreated() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  Text* text = nullptr;
  Text* titleText = nullptr;
  SpriteRenderer* border = nullptr;
  SpriteRenderer* body = nullptr;
  SpriteRenderer* titleBackground = nullptr;
  Button* customButton = nullptr;  // Its parent is hidden when there is no action.
  Button* secondButton = nullptr;  // Hidden when there is no second action.
  Button* closeButton = nullptr;

 private:
  void RunAction(const NotificationData::OnCustomButtonPressed& action);
  void Remove();

  std::shared_ptr<const NotificationData> data_;
  TransitionManager* position_ = nullptr;
  TransitionManager* color_ = nullptr;
  bool isClosing_ = false;
  bool wasRemoved_ = false;
};

}  // namespace lanternfold
