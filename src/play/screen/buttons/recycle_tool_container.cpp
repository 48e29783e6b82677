/*
 * Opens a small popup with four recycle tools beside a button and closes it on a press elsewhere.
 * OpenBeside builds and places it; after that its own Update watches the input and destroys the
 * object.
 */
#include "play/screen/buttons/recycle_tool_container.h"

#include <utility>

#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "play/screen/buttons/puzzle_tool_button.h"
#include "play/screen/screen_orders.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr Vec3 kOffsetFromButton{1.4f, 0.5f, -1};
constexpr float kSide = 1.8f;
constexpr float kCornerRadius = 0.2f;
constexpr float kButtonScale = 0.75f;
// The scaled buttons are 0.75 wide, so each spans 0.05 to 0.8 from the centre on both axes. That
// leaves 0.1 between neighbours and 0.1 to the popup's edge at 0.9.
constexpr float kButtonReach = 0.425f;

constexpr std::pair<Tool, Vec2> kButtons[] = {{Tool::RecycleNotes, {-1, 1}},
                                              {Tool::RecycleHighlights, {1, 1}},
                                              {Tool::RecycleXs, {-1, -1}},
                                              {Tool::RecycleAll, {1, -1}}};

void BuildPopup(SceneObject& object) {
  object.SetName("RecycleToolContainer");
  object.SetSize({kSide, kSide}).SetLayerOrder(ScreenOrder::kRecyclePopup);
  object.Add<SpriteRenderer>(Sprite::Plate(kCornerRadius), CurrentTheme().toolBackgroundSelected);
  object.Add<BoxCollider>();
  for (const auto& [tool, corner] : kButtons) {
    AddToolButton(object, tool)
        .Object()
        .SetScale(kButtonScale)
        .SetPosition(ToVec3(corner * kButtonReach));
  }
  object.Add<RecycleToolContainer>();
}

bool WasAnythingPressed() {
  for (Key key = Key::Digit0; key <= Key::Other; key = key + 1) {
    if (Input::WasPressed(key)) return true;
  }
  return Input::WasPressed(MouseButton::Primary);
}

}  // namespace

RecycleToolContainer& RecycleToolContainer::OpenBeside(const SceneObject& button) {
  auto& popup = Instantiate<RecycleToolContainer>(BuildPopup);
  popup.Object().SetPosition(button.WorldPosition() + kOffsetFromButton).SetScale(button.Scale());
  return popup;
}

bool RecycleToolContainer::IsWithinBounds() const {
  return Object().Box().Contains(Object().WorldToLocal(Input::PointerPosition()));
}

void RecycleToolContainer::Update() {
  // Skips one update while startFrame_ is set: the press that opened the popup lies outside it and
  // could otherwise close it at once.
  if (std::exchange(startFrame_, false)) return;
  if (WasAnythingPressed() && !IsWithinBounds()) Object().Destroy();
}

}  // namespace lanternfold
