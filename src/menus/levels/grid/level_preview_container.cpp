/*
 * Builds the popup for one level, moves it in and out, and removes it. LoadPreview creates a
 * canvas with the container as its child, and puts the puzzle and the information panel inside the
 * container. The container's position_ drives each movement, and Update copies it to the object.
 * Closing goes from Cancel to SlideAway, which starts the movement and the routine that destroys
 * the canvas when it ends.
 */
#include "menus/levels/grid/level_preview_container.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/input/box_collider.h"
#include "engine/layout/canvas.h"
#include "engine/scene/scene.h"
#include "menus/levels/grid/puzzle_preview.h"
#include "menus/levels/grid/puzzle_preview_info.h"
#include "progress/level_select.h"
#include "services/frame_manager.h"
#include "services/game_manager.h"
#include "services/puzzle_preview_overlay.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr int kPopupOrder = kFadeOverlayOrder + 1;  // The fade overlay does the dimming.
constexpr float kPartSide = 264, kPadding = 14;
constexpr float kWidthNeeded = 5.6f;
constexpr float kVeryTallAspect = 0.4190909f, kVeryTallScale = 0.8f;
constexpr float kDimSeconds = 0.3f, kDimOpacity = 0.8f;
constexpr float kRiseSeconds = 0.5f, kCancelSeconds = 0.4f;
constexpr float kUndimShareOfSlide = 0.75f;
constexpr Vec4 kRisesFrom{0, -1000}, kSinksBy{0, -600};

// The popup shrinks to fit a narrow screen, but keeps one size on a very tall one, unless that
// would be wider than the screen.
float PopupScale(float popupWidth) {
  const float screenWidth = Camera::VisibleWidth();
  // From this aspect upwards the scale follows the visible width and stops at 1: a width of 4.2
  // gives 0.75. Narrower aspects use 0.8, or less if the popup would otherwise be wider than the
  // screen.
  if (Camera::Aspect() >= kVeryTallAspect) return std::min(screenWidth / kWidthNeeded, 1.0f);
  return std::min(kVeryTallScale, screenWidth * kCanvasUnitsPerWorldUnit / popupWidth);
}

}  // namespace

void LevelPreviewContainer::Cancel() {
  // Once a scene change is pending, the popup and the dimming are left as they are.
  if (GameManager::IsSceneChangePending()) return;
  if (auto* overlay = Find<PuzzlePreviewOverlay>()) {
    // The dimming lifts in 0.3 seconds, ahead of the 0.4 seconds that the slide takes.
    overlay->HideOverlay(kCancelSeconds * kUndimShareOfSlide, 0);
  }
  SlideAway(kCancelSeconds);
}

void LevelPreviewContainer::SlideAway(float duration) {
  // The target is relative to the current position, so a popup closed while still rising sinks
  // from where it is.
  position_ = TR_Smooth(position_.GetVector(), position_.GetVector() + kSinksBy, duration, 0);
  FrameManager::RequestFullFramerate(duration);
  StartRoutine(RemoveAfter(duration));
}

void LevelPreviewContainer::OnCreated() {
  image_ = &Object().Add<SpriteRenderer>(Sprite::Plate(18));
  Object().Add<BoxCollider>();
  layoutGroup_ = &Object().Add<GridLayout>(GridLayout::Options{.cellSize = {kPartSide, kPartSide},
                                                               .spacing = {kPadding, kPadding},
                                                               .padding = Insets::All(kPadding),
                                                               .fitsContent = true});
  if (auto* overlay = Find<PuzzlePreviewOverlay>()) overlay->ShowOverlay(kDimSeconds, kDimOpacity);
  position_ = TR_EaseOut(kRisesFrom, Vec4{}, kRiseSeconds, 0, 2);
  FrameManager::RequestFullFramerate(kRiseSeconds);
  // These two calls apply the first colour and size. They use image_ and layoutGroup_, so both
  // components must have been added by now.
  OnThemeChanged(CurrentTheme());
  OnResolutionChanged();
}

void LevelPreviewContainer::Update() { Object().SetPosition(position_.GetVector3()); }

void LevelPreviewContainer::OnThemeChanged(const Theme& theme) {
  image_->SetColor(theme.cellMainHighlight);
}

void LevelPreviewContainer::OnResolutionChanged() {
  const int columns = Camera::Aspect() > 1 ? 2 : 1;
  layoutGroup_->options.columns = columns;
  // Each column brings one gap, and one more closes the row: 292 for one column, 570 for two.
  const float width = static_cast<float>(columns) * (kPartSide + kPadding) + kPadding;
  Object().SetWidth(width).SetScale(PopupScale(width));
  InvalidateLayout();
}

Routine LevelPreviewContainer::RemoveAfter(float seconds) {
  co_await Wait::Seconds(seconds);
  // The parent is the canvas made by LoadPreview, so destroying it takes the whole popup along
  // rather than leaving an empty canvas behind.
  Object().Parent()->Destroy();
}

void LoadPreview(const LevelSelect& pack, const std::string& level) {
  const LevelInfo* info = pack.FindLevel(level);
  if (!info) return;
  // The subtraction needs `info` to point into pack.levels itself. The third level has offset 2
  // and so gets number 3.
  const int number = static_cast<int>(info - pack.levels.data()) + 1;
  Instantiate([&](SceneObject& canvas) {
    canvas.Add<Canvas>(kPopupOrder);
    SceneObject& popup = canvas.AddChild("LevelPreview");
    // The container is made before the information panel, which receives a reference to it.
    auto& container = popup.Add<LevelPreviewContainer>();
    popup.AddChild("Puzzle").Add<PuzzlePreview>(*info);
    popup.AddChild("Info").Add<PuzzlePreviewInfo>(container, pack, *info, number);
  });
}

}  // namespace lanternfold
