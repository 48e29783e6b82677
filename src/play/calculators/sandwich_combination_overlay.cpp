/*
 * Fades a sprite between clear and a quarter-strength black, and keeps its collider on for as long
 * as any of the dim is visible. ShowOverlay starts the transition and wakes the component, and
 * LateUpdate then applies the current colour and stretches the object over the camera's visible
 * rectangle. After a finished fade-out the component rests until the next ShowOverlay.
 */
#include "play/calculators/sandwich_combination_overlay.h"

#include "engine/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/box_collider.h"
#include "engine/scene/scene.h"
#include "play/calculators/calculator_panel.h"
#include "play/calculators/calculator_templates.h"
#include "play/picture_preview.h"
#include "services/frame_manager.h"

namespace lanternfold {
namespace {

constexpr Color kDim = kBlack.WithAlpha(0.25f);

}  // namespace

void SandwichCombinationOverlay::ShowOverlay(bool show, float duration, int orderInLayer) {
  color_ = TR_Smooth(color_.GetVector(), (show ? kDim : kClear).ToVec4(), duration, 0);
  Wake();
  FrameManager::RequestFullFramerate(duration);
  showing_ = show;
  sr_->SetSortingOrder(kBaseOrder + orderInLayer);
  boxCollider_->SetSortingOrder(kBaseOrder + orderInLayer);
}

void SandwichCombinationOverlay::OnCreated() {
  sr_ = Object().Get<SpriteRenderer>();
  boxCollider_ = Object().Get<BoxCollider>();
}

void SandwichCombinationOverlay::LateUpdate() {
  const Color color = color_.GetColor();
  sr_->SetColor(color);
  // The collider goes by the colour and not by showing_, so presses are still caught while the dim
  // fades out.
  boxCollider_->SetEnabled(color.a > 0);
  // Once it has faded out there is nothing to follow; while it shows, it follows the screen.
  if (color.a == 0) {
    // Alpha is also 0 when a fade-in begins, so a zero alone must not put the component to rest.
    if (color_.IsFinished()) Rest();
    return;
  }
  const Rect view = Camera::VisibleRect();
  const SceneObject& parent = *Object().Parent();
  Object().Fill({parent.WorldToLocal(view.min), parent.WorldToLocal(view.max)});
}

void SandwichCombinationOverlay::OnPointerDown() {
  if (const auto* picture = Find<PicturePreview>(); picture && picture->IsAnyPreviewShown()) return;
  Broadcast(&CalculatorPanel::Hide);
  CloseHintPanel();
}

void BuildDimOverlay(SceneObject& root) {
  root.Add<SpriteRenderer>(Sprite::Plate(), kClear);
  root.Add<BoxCollider>().SetEnabled(false);
  root.Add<SandwichCombinationOverlay>();
}

}  // namespace lanternfold
