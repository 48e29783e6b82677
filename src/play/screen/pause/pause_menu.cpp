/*
 * Builds the pause sheet and slides it in and out. Build puts a collider on a canvas of its own
 * and hands it to the menu, and the buttons lead back to ShowPauseMenu or to SaveAndGoToScene.
 * ShowPauseMenu only sets the target of the slide, the collider and the pause; LateUpdate then
 * moves the sheet each frame until the slide is over and rests until the next Wake.
 */
#include "play/screen/pause/pause_menu.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/input/box_collider.h"
#include "engine/scene/scene.h"
#include "play/play_commands.h"
#include "play/screen/screen_orders.h"
#include "services/frame_manager.h"
#include "services/game_manager.h"
#include "services/ui/ui_kit.h"

namespace lanternfold {
namespace {

using Side = Anchors::Side;

constexpr float kSlideDuration = 0.33f;
constexpr float kWidestContainer = 8 * kCanvasUnitsPerWorldUnit;
constexpr float kWidestColumn = 280;
constexpr float kButtonHeight = 44;
constexpr float kIconSize = 48;

constexpr TextStyle kTitleStyle{.size = 32, .weight = FontWeight::SemiBold};
constexpr TextStyle kButtonStyle{.size = 16, .weight = FontWeight::Medium, .minSize = 10};

void AddHeading(SceneObject& column) {
  ui::AddIcon(column.AddChild("Emblem").SetHeight(kIconSize), "pause", kIconSize,
              &Theme::givenText);
  ui::AddLabel(column, "Paused", kTitleStyle);
  TextStyle caption = ui::kLabel;
  caption.vertical = VerticalAlign::Top;
  // A level title is plain data, so anything in it that looks like a tag is shown as written.
  caption.readsTags = false;
  ui::AddLabel(column, Find<PlayCommands>()->Launch().levelTitle, caption, &Theme::noteText)
      .Object()
      .SetHeight(kButtonHeight);
}

void AddChoice(SceneObject& column, const char* label, std::function<void()> onClick) {
  Button& button = ui::AddButton(column, label, std::move(onClick));
  button.Object().SetHeight(kButtonHeight);
  button.label->SetStyle(kButtonStyle);
}

}  // namespace

PauseMenu& PauseMenu::Build(SceneObject& scene) {
  SceneObject& canvas = ui::AddCanvas(scene, ScreenOrder::kPauseMenu);
  auto& screenCollider = canvas.Add<BoxCollider>();
  // The menu starts hidden, so its collider must not catch the pointer until ShowPauseMenu(true)
  // enables it.
  screenCollider.SetEnabled(false);

  SceneObject& sheet = ui::AddPlate(canvas, &Theme::cellBackground, 0).Object();
  sheet.SetName("PauseMenu");
  auto& menu = sheet.Add<PauseMenu>(screenCollider);
  menu.AddContents();
  return menu;
}

void PauseMenu::AddContents() {
  container_ = &Object().AddChild("Container");
  SceneObject& column = ui::AddColumn(*container_, 10);
  column.Add<Anchors>(Side::Stretch, Side::Center, Insets::Sides(24, 0)).maxSize.x = kWidestColumn;
  AddHeading(column);
  AddChoice(column, "Continue", [this] { ShowPauseMenu(false); });
  AddChoice(column, "Puzzle Select", [this] { SaveAndGoToScene("LevelSelectNew"); });
  if (EditionOf(GameManager::instance->gameID).isMainGame) {
    AddChoice(column, "Puzzle Packs", [this] { SaveAndGoToScene("LevelSelectMenu"); });
  }
  AddChoice(column, "Main Menu", [this] { SaveAndGoToScene("MainMenu"); });
}

void PauseMenu::ShowPauseMenu(bool show) {
  // Starting from the present position lets a reversal in mid-slide turn round without a jump:
  // closed at -0.4, the sheet goes from -0.4 back to -1.
  position_ = TR_Smooth(position_.GetVector(), {0, show ? 0.0f : -1.0f}, kSlideDuration);
  // LateUpdate rests once a slide has finished, so without this the new one would not be drawn.
  Wake();
  FrameManager::RequestFullFramerate(kSlideDuration);
  screenCollider_.SetEnabled(show);
  Find<PlayCommands>()->PausePuzzle(show);
}

void PauseMenu::SaveAndGoToScene(const std::string& scene) {
  Find<PlayCommands>()->SaveAndExitLevel(scene);
}

void PauseMenu::OnResolutionChanged() {
  const Vec2 screen = Camera::VisibleRect().Size() * kCanvasUnitsPerWorldUnit;
  Object().SetSize(screen);
  // OnResolutionChanged needs the container, so AddContents must have run before Start. The sheet
  // covers the whole view, while its contents stop widening at kWidestContainer.
  container_->SetSize({std::min(screen.x, kWidestContainer), screen.y});
}

void PauseMenu::LateUpdate() {
  const Vec3 offset = position_.GetVector3();
  // Out of sight it takes no part in drawing or in the pointer's hits.
  container_->SetActive(offset.y > -1);
  // The offset counts screen heights: -0.5 puts the sheet half a canvas height below its open
  // place.
  Object().SetPosition(offset * kCanvasHeight);
  if (position_.IsFinished()) Rest();
}

}  // namespace lanternfold
