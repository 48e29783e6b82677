/*
 * Shows the current sorting mode in the header and steps through the modes on a click. The mode
 * itself lives in LevelSelect::sortingMode, which the viewer's sorting reads too, so a click
 * changes it first and then has the viewer sort and restack. Saving waits until the toggle is
 * destroyed or the application quits.
 */
#include "menus/levels/level_select_sorting_toggle.h"

#include <algorithm>
#include <utility>

#include "engine/input/box_collider.h"
#include "menus/levels/level_select_viewer.h"
#include "menus/levels/list_colors.h"
#include "menus/levels/list_header.h"
#include "menus/scene_parts.h"
#include "progress/level_manager.h"
#include "progress/level_select.h"

namespace lanternfold {
namespace {

struct Mode {
  SortingMode mode;
  const char* label;
  const char* icon;
  SortingMode next;
};

// The `next` fields form a ring: release order, difficulty, required stars and back. A new mode
// must be linked into it to be reachable by clicks, and needs a sort key in the viewer.
constexpr Mode kModes[] = {
    {SortingMode::ReleaseOrder, "Release Order", "icons/sort_release", SortingMode::Difficulty},
    {SortingMode::Difficulty, "Difficulty", "icons/sort_difficulty", SortingMode::RequiredStars},
    {SortingMode::RequiredStars, "Required Stars", "icons/lock", SortingMode::ReleaseOrder},
};

constexpr float kWidth = 3.15f;

// Null for a number in the settings file that names no mode.
const Mode* CurrentMode() {
  const Mode* found = std::ranges::find(kModes, LevelSelect::sortingMode, &Mode::mode);
  return found == std::end(kModes) ? nullptr : found;
}

}  // namespace

void LevelSelectSortingToggle::OnCreated() {
  const ListColors colors = ListColors::Current();
  // The icon takes 0.21 to 0.65 from the left edge and the label starts at 0.72, which leaves it
  // 2.25 of the width.
  const Rect box = Object().SetSize({kWidth, kHeaderItemHeight}).Box();
  plate_ = &Object().Add<SpriteRenderer>(Sprite::Plate(kHeaderItemRadius), colors.panel);
  Object().Add<BoxCollider>();
  icon_ = &AddSpritePart(Object(), "Icon", Sprite::Named(kModes[0].icon),
                         Rect::Around({box.min.x + 0.43f, 0}, {0.44f, 0.44f}));
  icon_->SetColor(colors.text);
  text_ = &AddTextPart(Object(), "Label", kModes[0].label, OneLine(0.31f, FontWeight::Medium),
                       box.Inset({.left = 0.72f, .right = 0.18f}));
  text_->SetColor(colors.text);
  // Replaces the first mode's icon and label, set above, with those of the current mode.
  ShowMode();
  OnResolutionChanged();
}

void LevelSelectSortingToggle::OnClick() {
  changed_ = true;
  if (const Mode* mode = CurrentMode()) LevelSelect::sortingMode = mode->next;
  ShowMode();
  // Sorting reorders the cards in the viewer's list but does not move them; positioning then
  // stacks them in that order.
  viewer_.SortLevels();
  viewer_.PositionPreviews();
}

void LevelSelectSortingToggle::OnPointerEnter() {
  plate_->SetColor(ListColors::Current().panelHovered);
}

void LevelSelectSortingToggle::OnPointerExit() { plate_->SetColor(ListColors::Current().panel); }

void LevelSelectSortingToggle::OnResolutionChanged() { PlaceInHeader(Object(), HeaderSide::Right); }

void LevelSelectSortingToggle::ShowMode() {
  const Mode* mode = CurrentMode();
  if (!mode) return;
  text_->SetText(mode->label);
  icon_->SetSprite(Sprite::Named(mode->icon));
}

void LevelSelectSortingToggle::SaveIfChanged() {
  // The exchange clears the flag, so a quit followed by destruction saves once. The manager is
  // checked because it may be gone by then.
  if (std::exchange(changed_, false) && LevelManager::instance) {
    LevelManager::instance->SaveSettings();
  }
}

}  // namespace lanternfold
