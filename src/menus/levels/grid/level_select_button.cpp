/*
 * Builds one square of the level grid and colours it by the theme and the player's progress.
 * OnCreated makes the parts once and keeps pointers to them, Arrange scales their common parent to
 * the button, and OnThemeChanged recolours them and shows or hides the lock. Since the scaling
 * happens in that one place, places and sizes here are fractions of the button's side.
 */
#include "menus/levels/grid/level_select_button.h"

#include "engine/input/box_collider.h"
#include "menus/levels/grid/level_preview_container.h"
#include "menus/levels/level_standing.h"
#include "menus/levels/list_colors.h"
#include "menus/scene_parts.h"
#include "progress/level_select.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr float kRadius = 0.14f;
constexpr float kOutlineWidth = 0.02f;

// Without the theme's override, a locked number lies three quarters of the way from the cell
// background to the text of the givens: a channel going from 1.0 to 0.2 gives 0.4.
Color NumberColor(const Theme& theme, bool isLocked) {
  if (!isLocked) return ListColors::Of(theme).text;
  if (theme.overrideLevelSelectColors) return theme.lsTextLocked;
  return Lerp(theme.cellBackground, theme.givenText, 0.75f);
}

Color OutlineColor(const Theme& theme, bool isLocked) {
  if (theme.overrideLevelSelectColors) {
    return isLocked ? theme.lsOutlineLocked : theme.lsOutlineUnlocked;
  }
  // An unlocked level gets weight 0, which is the cell background itself.
  return Lerp(theme.cellBackground, theme.givenText, isLocked ? 1.0f / 3 : 0);
}

}  // namespace

// The face is drawn in a square of side 1 and scaled to the button.
void LevelSelectButton::OnCreated() {
  Object().Add<BoxCollider>();
  face_ = &Object().AddChild("Face");
  buttonColorImage_ = &AddSpritePart(*face_, "Fill", Sprite::Plate(kRadius));
  buttonOutlineImage_ = &AddSpritePart(*face_, "Outline", Sprite::Frame(kOutlineWidth, kRadius));
  text_ =
      &AddTextPart(*face_, "Number", std::to_string(number_), OneLine(0.36f, FontWeight::SemiBold));
  tick_ = &AddSpritePart(*face_, "Solved", Sprite::Named("icons/star_filled"),
                         Rect::Around({0.3f, 0.3f}, {0.2f, 0.2f}));

  lockInnerImage_ =
      &AddSpritePart(*face_, "Lock", Sprite::Disc(), Rect::Around({0, -0.31f}, {0.58f, 0.25f}));
  // Ring, padlock and star count are children of the disc, so switching the disc's object off
  // hides the whole lock.
  SceneObject& lock = lockInnerImage_->Object();
  lockOutlineImage_ = &lock.Add<SpriteRenderer>(Sprite::Ring(kOutlineWidth));
  padlock_ = &AddSpritePart(lock, "Padlock", Sprite::Named("icons/lock"),
                            Rect::Around({-0.13f, 0}, {0.17f, 0.17f}));
  lockText_ =
      &AddTextPart(lock, "RequiredStars", std::to_string(level_.requiredStars),
                   OneLine(0.16f, FontWeight::SemiBold), Rect::Around({0.09f, 0}, {0.28f, 0.25f}));
  // Has to come last, because it dereferences the parts made above.
  OnThemeChanged(CurrentTheme());
}

void LevelSelectButton::Arrange() { face_->SetScale(Object().Size()); }

void LevelSelectButton::OnClick() {
  if (!levelSelect_.IsLevelLocked(level_)) LoadPreview(levelSelect_, level_.levelName);
}

void LevelSelectButton::OnThemeChanged(const Theme& theme) {
  const ListColors colors = ListColors::Of(theme);
  // Worked out afresh on each call, so a recolouring also takes in stars won since the last one.
  const auto standing = LevelStanding::Of(level_, levelSelect_.GetCurrentStars());
  buttonColorImage_->SetColor(colors.Plate(standing));
  text_->SetColor(NumberColor(theme, standing.isLocked));
  // An unsolved level keeps its star but in a clear colour. The star copies the number's colour,
  // so the number is coloured first; the lock's ring depends on the outline in the same way.
  tick_->SetColor(standing.isCompleted ? text_->GetColor() : kClear);
  buttonOutlineImage_->SetColor(OutlineColor(theme, standing.isLocked));

  lockInnerImage_->Object().SetActive(standing.isLocked);
  lockInnerImage_->SetColor(colors.plateUnlocked);
  lockOutlineImage_->SetColor(buttonOutlineImage_->GetColor());
  padlock_->SetColor(colors.text);
  lockText_->SetColor(colors.text);
}

}  // namespace lanternfold
