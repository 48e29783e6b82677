/*
 * Builds one row of the pack menu from child objects, in one of two forms chosen by whether the
 * pack id is empty. OnCreated makes the parts, fills in the figures and colours everything last,
 * because OnThemeChanged dereferences all four part pointers. A cloud sync runs only SetupText
 * again, so the solved count is refreshed while the difficulty bar stays as built.
 */
#include "menus/packs/pack_button.h"

#include "menus/levels/list_colors.h"
#include "menus/packs/difficulty_bar.h"
#include "menus/packs/level_select_button_text.h"
#include "menus/scene_parts.h"
#include "progress/level_manager.h"
#include "services/game_manager.h"
#include "services/notifications/popup_notification.h"
#include "services/ui/ui_kit.h"

namespace lanternfold {
namespace {

using Side = Anchors::Side;

constexpr float kPadding = 9;
constexpr float kIconSize = 18;
constexpr float kProgressWidth = 36;
constexpr Vec2 kBarSize{38, 5};
constexpr float kAboutPlateAlpha = 0.45f;

}  // namespace

void PackButton::OnCreated() {
  buttonBackground_ = &Object().Add<SpriteRenderer>(Sprite::Plate(ui::kControlRadius));
  // A pack's row ignores the action it was given and opens its level list instead.
  Object().Add<Button>(IsTitleOnly() ? onButtonPressed_ : [this] { OpenPack(); }).plate =
      buttonBackground_;

  icon_ = &AddSpritePart(Object(), "Icon",
                         Sprite::Named(IsTitleOnly() ? "icons/about" : "packs/" + id_),
                         Rect::Around({}, {kIconSize, kIconSize}));
  icon_->Object().Add<Anchors>(Side::Start, Side::Center, Insets{.left = kPadding});

  const FontWeight weight = IsTitleOnly() ? FontWeight::Regular : FontWeight::Medium;
  titleText_ = &AddTextPart(Object(), "Title", title_,
                            OneLine(IsTitleOnly() ? 12 : 13, weight, HorizontalAlign::Left));
  // Width kept free for the figures: 36 + 38 + 6 = 80, so a pack's title ends 9 + 80 = 89 from the
  // right edge, and a title-only one 9 from it.
  const float figures = IsTitleOnly() ? 0 : kProgressWidth + kBarSize.x + 6;
  titleText_->Object().Add<Anchors>(
      Insets{.left = 2 * kPadding + kIconSize, .right = kPadding + figures});

  progressText_ = &AddTextPart(Object(), "Progress", "",
                               OneLine(11, FontWeight::Medium, HorizontalAlign::Right));
  progressText_->Object()
      .SetWidth(kProgressWidth)
      .Add<Anchors>(Side::End, Side::Stretch, Insets{.right = kPadding});
  SetupText();
  SetupDifficultyBar();
  OnThemeChanged(CurrentTheme());
}

void PackButton::OnThemeChanged(const Theme& theme) {
  const ListColors colors = ListColors::Of(theme);
  buttonBackground_->SetColor(colors.plateUnlocked.WithAlpha(IsTitleOnly() ? kAboutPlateAlpha : 1));
  icon_->SetColor(colors.text);
  titleText_->SetColor(colors.text);
  progressText_->SetColor(colors.text);
}

void PackButton::SetupText() {
  if (!IsTitleOnly()) progressText_->SetText(PackProgressText(id_));
}

void PackButton::SetupDifficultyBar() {
  if (IsTitleOnly()) return;
  DifficultyBar::Weights weights{};
  for (const auto& [difficulty, levels] : LevelManager::instance->GetDifficultyMap(id_)) {
    // Difficulties count from 1 and weights from 0, so difficulty 3 fills weights[2]; at() throws
    // for one outside 1 to 10.
    weights.at(difficulty - 1) = levels;
  }
  SceneObject& bar = Object().AddChild("Difficulty").SetSize(kBarSize);
  bar.Add<DifficultyBar>(weights);
  // Ends where the progress text's box begins, 9 + 36 = 45 from the right edge.
  bar.Add<Anchors>(Side::End, Side::Center, Insets{.right = kPadding + kProgressWidth});
}

void PackButton::OpenPack() const {
  if (PopupNotification::IsNotificationDisplayed()) return;
  // Both ids change only if the fade is accepted; otherwise the current selection stays.
  if (GameManager::FadeToScene("LevelSelectNew")) {
    LevelSelect::loadLevelSelectID = LevelSelect::CURRENT_LEVEL_SELECT_ID = id_;
  }
}

}  // namespace lanternfold
