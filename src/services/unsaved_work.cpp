/*
 * Puts a question between the wish to leave a scene and the leaving, if an UnsavedWork in the
 * scene reports changes. LeaveAfterAsking builds the panel and gives it one action per button, and
 * EscapeStays sits on the same object to listen for the key.
 */
#include "services/unsaved_work.h"

#include <memory>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "services/notifications/popup_notification.h"

namespace lanternfold {
namespace {

// Does nothing when the panel is already gone.
void CloseQuestion() {
  if (auto* panel = Find<PopupNotification>()) panel->DestroyNotification();
}

// Escape answers as Stay does, once.
class EscapeStays : public Component {
 public:
  void Update() override {
    if (!Input::WasPressed(Key::Escape)) return;
    // Relies on sitting on the panel's own object, since the result of Get is used unchecked.
    Object().Get<PopupNotification>()->DestroyNotification();
    Destroy();
  }
};

}  // namespace

void LeaveAfterAsking(const std::function<void()>& leave) {
  // Tested before the unsaved changes, so a notification on display holds back even a way out that
  // would lose nothing.
  if (PopupNotification::IsNotificationDisplayed()) return;
  UnsavedWork* const work = Find<UnsavedWork>();
  if (!work || !work->HasUnsavedChanges()) return leave();

  // The panel goes down with the scene, and its actions with it, so they may hold on to `work`.
  PopupNotification& question =
      PopupNotification::CreateNotification(std::make_shared<NotificationData>(
          NotificationData{.titleText = "Unsaved changes",
                           .notificationText = "This level has changes that are not saved yet.",
                           .buttonText = "Save",
                           .onButtonPressed =
                               [work, leave] {
                                 // Closed before saving, because CloseQuestion takes whichever
                                 // panel Find returns, and that could otherwise be one that
                                 // SaveChanges brought up.
                                 CloseQuestion();
                                 work->SaveChanges(leave);
                               },
                           .secondButtonText = "Leave without saving",
                           .onSecondButtonPressed =
                               [leave] {
                                 CloseQuestion();
                                 leave();
                               },
                           .closeText = "Stay"}));
  question.Object().Add<EscapeStays>();
}

}  // namespace lanternfold
