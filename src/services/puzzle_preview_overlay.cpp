#include "services/puzzle_preview_overlay.h"

#include "engine/layout/canvas.h"
#include "services/frame_manager.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

// After a change of theme the fade must lead to the next scene's ground, not to the old one.
class GroundColorKeeper : public Component, public ThemeListener {
 public:
  void OnThemeChanged(const Theme& theme) override {
    Object().Get<PuzzlePreviewOverlay>()->SetColor(theme.background);
  }
};

}  // namespace

void PuzzlePreviewOverlay::ShowOverlay(float duration, float opacity) {
  FadeTo(opacity, duration);
  if (collider_) collider_->SetEnabled(true);
}

void PuzzlePreviewOverlay::HideOverlay(float duration, float opacity) {
  FadeTo(opacity, duration);
  if (collider_) collider_->SetEnabled(false);
}

void PuzzlePreviewOverlay::LateUpdate() {
  if (sprite_) sprite_->SetColor(color_.WithAlpha(fade_.GetVector().w));
  // A fade or a new colour wakes it.
  if (fade_.IsFinished()) Rest();
}

void PuzzlePreviewOverlay::SetColor(Color color) {
  color_ = color;
  Wake();
}

void PuzzlePreviewOverlay::Initialize() {
  if (sprite_) return;
  sprite_ = Object().Get<SpriteRenderer>();
  collider_ = Object().Get<BoxCollider>();
  if (!sprite_) return;
  color_ = sprite_->GetColor();
  fade_ = Transition::Still(color_.ToVec4());
}

void PuzzlePreviewOverlay::FadeTo(float opacity, float duration) {
  // Another component's OnCreated may come before ours.
  Initialize();
  fade_ = TR_EaseOut(fade_.GetVector(), color_.WithAlpha(opacity).ToVec4(), duration, 0, 1);
  Wake();
  FrameManager::RequestFullFramerate(duration);
}

PuzzlePreviewOverlay& AddFadeOverlay(SceneObject& scene, int sortingOrder) {
  SceneObject& object = scene.AddChild("Fade");
  object.Add<Canvas>(sortingOrder);
  object.Add<SpriteRenderer>(Sprite::Plate(), CurrentTheme().background);
  object.Add<BoxCollider>();
  object.Add<GroundColorKeeper>();
  return object.Add<PuzzlePreviewOverlay>();
}

}  // namespace lanternfold
