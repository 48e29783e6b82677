/*
 * Fills a panel made by one of the two templates, moves it in and takes it down again.
 * CreateNotification sets texts and actions, and Update copies two running transitions to the
 * panel's position and the root's opacity. DestroyNotification starts the way out, whose end calls
 * Remove; that destroys the root and reports to NotificationManager. isClosing_ and wasRemoved_
 * record how far this has gone, so that actions stop once closing begins and Remove's report is
 * not repeated.
 */
#include "services/notifications/popup_notification.h"

#include "engine/scene/scene.h"
#include "services/frame_manager.h"
#include "services/notifications/notification_manager.h"
#include "services/notifications/notification_templates.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr Vec4 kRaised{0, 33, 0, 0};
constexpr Vec4 kOpaque{1, 1, 1, 1};

}  // namespace

// A panel that is still sliding out counts too, since it exists until Remove.
bool PopupNotification::IsNotificationDisplayed() { return Find<PopupNotification>() != nullptr; }

PopupNotification& PopupNotification::CreateNotification(std::string titleText,
                                                         std::string notificationText) {
  return CreateNotification(std::make_shared<NotificationData>(
      NotificationData{std::move(titleText), std::move(notificationText)}));
}

PopupNotification& PopupNotification::CreateNotification(
    std::shared_ptr<const NotificationData> data) {
  auto& panel = Instantiate<PopupNotification>(data->scrolling ? PopupNotificationScrollingTemplate
                                                               : PopupNotificationTemplate);
  panel.SetText(data->titleText, data->notificationText);
  // Hides the holder of both action buttons, not just this one, so a second action can show only
  // together with a first.
  panel.customButton->Object().Parent()->SetActive(!data->buttonText.empty());
  panel.customButton->label->SetText(data->buttonText);
  // Looks the action up when clicked, not now: data_ is still empty at this point.
  panel.customButton->onClick = [&panel] { panel.RunAction(panel.data_->onButtonPressed); };
  panel.secondButton->Object().SetActive(!data->secondButtonText.empty());
  panel.secondButton->label->SetText(data->secondButtonText);
  panel.secondButton->onClick = [&panel] { panel.RunAction(panel.data_->onSecondButtonPressed); };
  panel.closeButton->label->SetText(data->closeText);
  // Comes last, because the lines above read through the pointer that is moved from here.
  panel.data_ = std::move(data);
  return panel;
}

void PopupNotification::SetText(std::string title, std::string body) {
  titleText->SetText(std::move(title));
  text->SetText(std::move(body));
}

void PopupNotification::DestroyNotification() {
  // Set before the slide begins, so that a click on an action during the way out does nothing.
  isClosing_ = true;
  position_->Clear();
  // Starts from the current position, so a panel closed halfway through its entry does not jump.
  position_->AddTransition(TR_Smooth(position_->GetVector(), kRaised, kSlideSeconds));
  position_->AddOnFinish([this] { Remove(); });
  color_->AddTransition(TR_EaseOut(color_->GetVector(), {}, kSlideSeconds));
  FrameManager::RequestFullFramerate(kSlideSeconds);
}

void PopupNotification::OnCreated() {
  position_ = &TransitionManager::CreateTransitionManager(Object());
  position_->AddTransition(TR_EaseOut(kRaised, {}, kSlideSeconds));
  // A second transition carries the opacity; only its w is read, going from 0 to 1.
  color_ = &TransitionManager::CreateTransitionManager(Object());
  color_->AddTransition(TR_EaseOut({}, kOpaque, kSlideSeconds));
  FrameManager::RequestFullFramerate(kSlideSeconds);
}

void PopupNotification::Start() {
  const Theme& theme = CurrentTheme();
  body->SetColor(theme.cellBackground);
  text->SetColor(theme.givenText);
  titleText->SetColor(theme.givenText);
  titleBackground->SetColor(theme.cellMainHighlight);
  // A third of the way from the menu button colour to the highlight: channels of 0.3 and 0.9 give
  // 0.5.
  border->SetColor(Lerp(theme.menuButtonBackground, theme.cellMainHighlight, 1.0f / 3));
  for (const Button* button : Object().GetAllInChildren<Button>()) {
    button->label->SetColor(theme.givenText);
    button->plate->SetColor(theme.cellMainHighlight);
  }
  // Applies the first values of the transitions now, so the panel is not seen at rest and opaque
  // before it starts to move.
  Update();
}

void PopupNotification::Update() {
  Object().SetPosition(position_->GetVector3());
  // The root fades, and the scrim with it, while only the panel slides.
  Object().Parent()->SetOpacity(color_->GetVector().w);
}

void PopupNotification::OnDestroy() {
  NotificationManager* const manager = NotificationManager::instance;
  // After Remove the report is that method's job, and at shutdown the manager may be gone before
  // the panel.
  if (wasRemoved_ || !manager) return;
  if (isClosing_) manager->OnNotificationRemoved(data_.get());
  manager->OnNotificationLost();
}

// A double click must not confirm twice.
void PopupNotification::RunAction(const NotificationData::OnCustomButtonPressed& action) {
  // A button can have a text but no action, so an empty one has to be passed over.
  if (!isClosing_ && action) action();
}

void PopupNotification::Remove() {
  // Must precede Destroy, which leads to OnDestroy; otherwise the same panel would be reported
  // from there as well.
  wasRemoved_ = true;
  Object().Parent()->Destroy();
  NotificationManager::instance->OnNotificationRemoved(data_.get());
}

}  // namespace lanternfold
