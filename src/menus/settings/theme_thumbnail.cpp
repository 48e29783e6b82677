/*
 * Builds a theme card from sprites and text on the button's own object, coloured from the theme it
 * was given. OnCreated makes the parts and settles them in the inactive look; SetActive then
 * switches looks through the insets of the swatch container and the mark. LineUp is the
 * container's layout and fits the swatches to its size.
 */
#include "menus/settings/theme_thumbnail.h"

#include "services/ui/ui_kit.h"
#include "support/random.h"

namespace lanternfold {
namespace {

using Side = Anchors::Side;

constexpr float kInactiveInset = 10;
constexpr float kSwatchGap = 4;

SpriteRenderer& AddSprite(SceneObject& parent, Sprite sprite, Color color) {
  return parent.AddChild().Add<SpriteRenderer>(std::move(sprite), color);
}

// Square swatches in a row, as large as the area allows.
void LineUp(SceneObject& area) {
  const std::vector<SceneObject*> swatches = area.Children();
  const float count = static_cast<float>(swatches.size());
  // Solves count * side + (count - 1) * gap = width for the side. Four swatches in a width of 100
  // get 104 / 4 - 4 = 22, and 4 * 22 + 3 * 4 = 100. A smaller height limits the side instead.
  const float side = std::min((area.Size().x + kSwatchGap) / count - kSwatchGap, area.Size().y);
  // The middle of the first swatch in a row centred on 0: four swatches of side 22 give -3 * 26 /
  // 2 = -39, then -13, 13 and 39.
  float x = -(count - 1) * (side + kSwatchGap) / 2;
  for (SceneObject* swatch : swatches) {
    swatch->SetSize({side, side}).SetPosition({x, 0});
    x += side + kSwatchGap;
  }
}

}  // namespace

void ThemeThumbnail::SetActive(bool active) {
  isActive_ = active;
  imageContainer_->Get<Anchors>()->insets = Insets::All(active ? 0 : kInactiveInset);
  activeMark_->SetActive(active);
  // The new insets change the area that LineUp sizes the swatches from, so the layout has to be
  // worked out again.
  InvalidateLayout();
}

void ThemeThumbnail::OnCreated() {
  Button::OnCreated();
  SceneObject& card = Object();
  plate = &card.Add<SpriteRenderer>(Sprite::Plate(ui::kCardRadius), theme.cellBackground);
  card.Add<SpriteRenderer>(Sprite::Frame(1, ui::kCardRadius), theme.cellBorderOverlay);
  AddSwatches();

  label = &card.AddChild().SetHeight(20).Add<Text>(theme.themeName, ui::kLabel, theme.givenText);
  label->Object().Add<Anchors>(Side::Stretch, Side::End, Insets::All(9));

  activeMark_ = &card.AddChild();
  activeMark_->Add<Anchors>();
  activeMark_->Add<SpriteRenderer>(Sprite::Frame(3, ui::kCardRadius), theme.toolBackgroundSelected);
  SceneObject& badge =
      AddSprite(*activeMark_, Sprite::Disc(), theme.toolBackgroundSelected).Object();
  badge.SetSize({20, 20}).Add<Anchors>(Side::End, Side::Start, Insets::All(-3));
  AddSprite(badge, Sprite::Named("icons/check"), theme.toolColorSelected)
      .Object()
      .SetSize({14, 14});
  // Has to come last: SetActive uses imageContainer_ and activeMark_, which are null until the
  // steps above have set them.
  SetActive(false);
}

void ThemeThumbnail::AddSwatches() {
  SceneObject& area = Object().AddChild();
  area.Add<Anchors>(Insets{12, 12, 12, 32});
  imageContainer_ = &area.AddChild();
  imageContainer_->Add<Anchors>();
  imageContainer_->Add<CustomLayout>(LineUp);
  for (const Color color :
       {theme.givenText, theme.userText, theme.cellMainHighlight, theme.highlight1}) {
    const float mirror = SharedRandom().Range(0, 2) == 0 ? 1 : -1;
    AddSprite(*imageContainer_, Sprite::Named("menus/swatch"), color)
        .Object()
        .SetScale({mirror, 1});
  }
}

}  // namespace lanternfold
