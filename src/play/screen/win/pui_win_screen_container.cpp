/*
 * Runs the win panel: an overlay and a card under one object whose opacity carries the fade, with
 * the rows built on a separate canvas. ShowWinScreen starts the fade and wakes the panel, and
 * Update copies the opacity over in each frame. The overlay's collider doubles as the record that
 * the win was shown.
 */
#include "play/screen/win/pui_win_screen_container.h"

#include "engine/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/box_collider.h"
#include "play/screen/screen_orders.h"
#include "play/screen/win/win_screen_container.h"

namespace lanternfold {
namespace {

constexpr Color kOverlayColor = Color::Hex(0x14101F, 0.2f);
constexpr float kCardCornerRadius = 0.2f;
constexpr float kOverlayDuration = 0.3f;
constexpr float kRowsDuration = 0.4f;

}  // namespace

PUI_WinScreenContainer& PUI_WinScreenContainer::Build(SceneObject& object, SceneObject& canvas) {
  object.SetLayerOrder(ScreenOrder::kWinOverlay).SetOpacity(0);
  SceneObject& overlay = object.AddChild("Overlay");
  overlay.Add<SpriteRenderer>(Sprite::Plate(), kOverlayColor);
  auto& collider = overlay.Add<BoxCollider>();
  // Off until the win, so that the unseen overlay takes no taps during play.
  collider.SetEnabled(false);
  SceneObject& card = object.AddChild("Card");
  card.Add<SpriteRenderer>(Sprite::Plate(kCardCornerRadius), kWinCardColor);

  auto& panel = object.Add<PUI_WinScreenContainer>(overlay, card, collider);
  // The rows need a reference to the panel, so the panel comes first and learns of them here.
  panel.winScreen_ = &WinScreenContainer::Build(canvas.AddChild("WinScreen"), panel);
  return panel;
}

void PUI_WinScreenContainer::ShowWinScreen() {
  opacity_ = TR_EaseOut({}, {1}, kOverlayDuration);
  winScreen_->ShowWinScreen(kRowsDuration, 0);
  winScreenCollider_.SetEnabled(true);
  Wake();
}

bool PUI_WinScreenContainer::IsShowing() const { return winScreenCollider_.IsEnabled(); }

void PUI_WinScreenContainer::Update() {
  RepaintIfAsked();
  Object().SetOpacity(opacity_.GetVector().x);
  // The screen can widen without this panel changing.
  overlay_.SetSize(Camera::VisibleRect().Size()).SetPosition(-GetPosition());
  // Until the win the panel is hidden, and nothing can widen what cannot be seen.
  if (!IsShowing() && opacity_.IsFinished()) Rest();
}

void PUI_WinScreenContainer::Repaint() {
  card_.SetSize(GetSize());
  // Fits the rows to the card's new size.
  winScreen_->Initialize();
}

}  // namespace lanternfold
