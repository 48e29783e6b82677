/*
 * Builds the object tree of a notification panel: a scrim over the screen, then a column with a
 * title bar, a text that scrolls when it is too high, and the buttons. Both templates run the same
 * BuildPanel and differ only in how high the text may grow. Each step stores the parts it makes in
 * the PopupNotification, which fills in their texts and actions later.
 */
#include "services/notifications/notification_templates.h"

#include "engine/input/box_collider.h"
#include "services/notifications/popup_notification.h"
#include "services/ui/ui_kit.h"

namespace lanternfold {
namespace {

using Side = Anchors::Side;

// Less than kFadeOverlayOrder, so that a scene's fade covers an open panel.
constexpr int kOrder = 900;
constexpr float kWidest = 400;
constexpr float kPadding = 16;
constexpr float kBorder = 3;
constexpr float kTallestText = 370;
constexpr float kScrollingText = 300;

void AddTitleBar(SceneObject& column, PopupNotification& panel) {
  panel.titleBackground = &ui::AddPlate(column, &Theme::cellMainHighlight, ui::kControlRadius);
  SceneObject& bar = panel.titleBackground->Object().SetHeight(42);
  panel.titleText = &ui::AddLabel(bar, "", ui::kHeading);
  panel.titleText->Object().Add<Anchors>(Insets::Sides(10, 3));
}

void AddBody(SceneObject& column, PopupNotification& panel, float tallest) {
  ScrollView& scroll = ui::AddScrollView(column);
  panel.text = &ui::AddParagraph(*scroll.content, "");
  // The window follows its text up to the limit. A text 340 high is shown whole under a limit of
  // 370; under 300 the window stops there and the other 40 are reached by scrolling.
  scroll.Object().Add<CustomLayout>([&scroll, tallest](SceneObject& window) {
    window.SetHeight(std::min(scroll.content->Size().y, tallest));
  });
}

void AddButtons(SceneObject& column, PopupNotification& panel) {
  // The action buttons get a holder of their own because CreateNotification hides them through
  // their parent. The close button stays outside it, so a panel without actions can still be
  // closed.
  SceneObject& holder = ui::AddColumn(column);
  holder.SetName("Action");
  for (Button** button : {&panel.customButton, &panel.secondButton}) {
    *button = &ui::AddButton(holder, "", {});
  }
  panel.closeButton = &ui::AddButton(column, "Close", [&panel] { panel.DestroyNotification(); });
}

void BuildPanel(SceneObject& root, float tallestText) {
  root.SetName("Notification");
  root.Add<Canvas>(kOrder);
  root.Add<SpriteRenderer>(Sprite::Plate(), ui::kScrim);
  root.Add<BoxCollider>();

  SceneObject& object = root.AddChild("Panel");
  auto& panel = object.Add<PopupNotification>();
  // Keeps 12 clear on either side until the width limit takes over: a root 360 wide gives a panel
  // of 336, one 500 wide gives 400, not 476.
  object.Add<Anchors>(Side::Stretch, Side::Free, Insets::All(12)).maxSize.x = kWidest;
  object.Add<StackLayout>(
      StackLayout::Options{.spacing = 12, .padding = Insets::All(kPadding), .fitsContent = true});

  panel.border = &object.AddChild().Add<SpriteRenderer>(Sprite::Plate(ui::kCardRadius + kBorder));
  // The negative inset lets the border stick out 3 past the panel on each side. Its radius is
  // larger by the same 3, which keeps the two corners parallel.
  panel.border->Object().Add<Anchors>(Insets::All(-kBorder));
  panel.body = &object.AddChild().Add<SpriteRenderer>(Sprite::Plate(ui::kCardRadius));
  panel.body->Object().Add<Anchors>();

  AddTitleBar(object, panel);
  AddBody(object, panel, tallestText);
  AddButtons(object, panel);
}

}  // namespace

void PopupNotificationTemplate(SceneObject& root) { BuildPanel(root, kTallestText); }

void PopupNotificationScrollingTemplate(SceneObject& root) { BuildPanel(root, kScrollingText); }

}  // namespace lanternfold
