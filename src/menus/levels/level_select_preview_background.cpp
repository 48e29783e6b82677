/*
 * Builds what hangs below an open card, then keeps it in step with the card. OnCreated makes the
 * grid, the times and the three buttons once; ShowProgress refills the times and moves and
 * relabels the same buttons. Arrange alone sets size and scale, and OnCreated does not call it, so
 * a new preview needs that call before it is laid out.
 */
#include "menus/levels/level_select_preview_background.h"

#include "engine/camera.h"
#include "engine/input/box_collider.h"
#include "menus/levels/level_select_preview.h"
#include "menus/levels/level_select_preview_button.h"
#include "menus/levels/level_select_viewer.h"
#include "menus/levels/list_colors.h"
#include "menus/levels/medal_sprites.h"
#include "menus/miniature/level_select_puzzle_grid.h"
#include "menus/scene_parts.h"
#include "progress/level_manager.h"

namespace lanternfold {
namespace {

using ButtonType = LevelSelectPreviewButton::ButtonType;

// The miniature and the information panel are each drawn in a square of side 1.
struct PreviewLayout {
  // Height of the whole preview; the positions below are measured from its centre.
  float height;
  float gridScale;
  Vec3 gridPosition;
  float infoScale;
  Vec3 infoPosition;
};

constexpr float kWidestStackedAspect = 0.76f;
// At scale 4 the panel fills the height of 4 and spans x from 0 to 4, with the miniature to its
// left.
constexpr PreviewLayout kSideBySide{4, 3.5f, {-2, 0.125f, 0}, 4, {2, 0, 0}};
// The miniature covers y from 0 to 2.75 and the panel -3 to 0, so they meet at the centre without
// overlapping.
constexpr PreviewLayout kStacked{6, 2.75f, {0, 1.375f, 0}, 3, {0, -1.5f, 0}};

constexpr float kPanelReach = 0.4f;
constexpr float kCaptionAlpha = 0.8f;

// `y` is the centre of the time itself; the caption sits 0.115 above it.
void AddBestTime(SceneObject& times, const LevelInfo& info, float y, Color ink) {
  AddTextPart(times, "BestTimeLabel", "Best Time", OneLine(0.052f, FontWeight::Medium),
              Rect::Around({0, y + 0.115f}, {0.8f, 0.08f}))
      .SetColor(ink.WithAlpha(kCaptionAlpha));
  AddTextPart(times, "BestTime", BestTimeText(info), OneLine(0.135f, FontWeight::SemiBold),
              Rect::Around({0, y}, {0.8f, 0.18f}))
      .SetColor(ink);
}

void AddMedalTime(SceneObject& times, Sprite medal, const std::string& time, float x, Color ink) {
  constexpr float kRow = 0.095f;
  AddSpritePart(times, "Medal", std::move(medal), Rect::Around({x, kRow}, {0.095f, 0.095f}));
  AddTextPart(times, "MedalTime", time, OneLine(0.058f, FontWeight::Medium, HorizontalAlign::Left),
              {{x + 0.06f, kRow - 0.05f}, {x + 0.28f, kRow + 0.04f}})
      .SetColor(ink);
}

// The medal times are kept secret until the level has been solved.
void FillTimes(SceneObject& times, const LevelSelectPreview& card) {
  // Runs again at every refresh, so the old texts must go first or the new ones would pile up on
  // them.
  times.DestroyChildren();
  const LevelInfo& info = card.Info();
  const Color ink = ListColors::Current().text;
  // A gold time of 0 marks a level without medal times; its best time then sits lower, at 0.2.
  const bool hasMedals = info.goldTime > 0;
  AddBestTime(times, info, hasMedals ? 0.265f : 0.2f, ink);
  if (!hasMedals) return;
  const auto shown = [&](int seconds) {
    return card.Standing().isCompleted ? LevelManager::GetTimeAsString(seconds) : "??:??";
  };
  AddMedalTime(times, MedalSprite(Medal::Gold), shown(info.goldTime), -0.24f, ink);
  AddMedalTime(times, MedalSprite(Medal::Silver), shown(info.silverTime), 0.07f, ink);
}

// Two rows. The likeliest choice has the upper one to itself.
Rect ButtonPlace(ButtonType type, bool hasSave) {
  constexpr Rect kUpper{{-kPanelReach, -0.195f}, {kPanelReach, -0.025f}};
  constexpr Rect kLower{{-kPanelReach, -0.405f}, {kPanelReach, -0.235f}};
  // Cut from the full width of 0.8, this leaves 0.38: Play gets -0.4 to -0.02 and Cancel 0.02 to
  // 0.4. The gap of 0.04 equals the one between the rows.
  constexpr float kOtherHalf = kPanelReach + 0.02f;
  switch (type) {
    case ButtonType::Play:
      return hasSave ? kLower.Inset({.right = kOtherHalf}) : kUpper;
    case ButtonType::Cancel:
      return hasSave ? kLower.Inset({.left = kOtherHalf}) : kLower;
    case ButtonType::Continue:
      // Shares the upper row with a Play that has no save beside it, which works because Continue
      // is hidden in that case.
      break;
  }
  return kUpper;
}

}  // namespace

void LevelSelectPreviewBackground::OnCreated() {
  Object().SetName("Preview");
  Object().Add<BoxCollider>();
  grid_ = &Object().AddChild("Grid");
  grid_->Add<LevelSelectPuzzleGrid>().SetupGrid(preview_.Info(), preview_.TextColor());
  gridInfo_ = &Object().AddChild("Info");
  times_ = &gridInfo_->AddChild("Times");
  for (ButtonType type : {ButtonType::Play, ButtonType::Continue, ButtonType::Cancel}) {
    buttons_.push_back(&LevelSelectPreviewButton::AddTo(*gridInfo_, preview_, type));
  }
  // Comes last, as it needs `times_` and all the buttons.
  ShowProgress();
}

void LevelSelectPreviewBackground::Arrange() {
  const PreviewLayout& layout = Camera::Aspect() > kWidestStackedAspect ? kSideBySide : kStacked;
  // The card's origin is the centre of its closed plate. A height of 4 puts the centre at -2.5 and
  // the top edge at -0.5, right where the plate ends.
  Object()
      .SetSize({LevelSelectViewer::Width(), layout.height})
      .SetPosition({0, -(LevelSelectPreview::kClosedHeight + layout.height) / 2, 0});
  grid_->SetScale(layout.gridScale).SetPosition(layout.gridPosition);
  gridInfo_->SetScale(layout.infoScale).SetPosition(layout.infoPosition);
}

void LevelSelectPreviewBackground::ShowProgress() {
  FillTimes(*times_, preview_);
  for (LevelSelectPreviewButton* button : buttons_) {
    // A save that appears or goes moves Play and Cancel too, so every button is placed anew.
    button->Object().Fill(ButtonPlace(button->Type(), preview_.Standing().hasSave));
    button->ShowProgress();
  }
}

void LevelSelectPreviewBackground::OnPointerDown() { preview_.OnPointerDown(); }

}  // namespace lanternfold
