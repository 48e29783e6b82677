#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/input/box_collider.h"
#include "services/motion/transition.h"

namespace lanternfold {

// The full-screen fade of a scene change, one to a scene. While shown it swallows the pointer.
// It paints the sprite on its object, and starts from that sprite's colour.
class PuzzlePreviewOverlay : public Component {
 public:
  void ShowOverlay(float duration = 0.2f, float opacity = 0.8f);
  // Lets the pointer through at once.
  void HideOverlay(float duration = 0.2f, float opacity = 0);
  // Changes red, green and blue; the opacity stays the fade's.
  void SetColor(Color color);

  void OnCreated() override { Initialize(); }
  void LateUpdate() override;

 private:
  void Initialize();
  void FadeTo(float opacity, float duration);

  SpriteRenderer* sprite_ = nullptr;
  BoxCollider* collider_ = nullptr;
  Color color_ = kBlack;
  Transition fade_;
};

inline constexpr int kFadeOverlayOrder = 1000;

// Adds a scene's overlay: opaque in the theme's ground colour, until the scene hides it.
PuzzlePreviewOverlay& AddFadeOverlay(SceneObject& scene, int sortingOrder = kFadeOverlayOrder);

}  // namespace lanternfold
