/*
 * Builds the scene parts that square buttons share and picks their colours from the theme. Build
 * and AddLabel leave everything in kClear, so a button shows nothing until its owner paints it,
 * for instance with a KeyColors pair.
 */
#include "play/screen/buttons/key_face.h"

#include <utility>

#include "engine/input/box_collider.h"
#include "engine/widgets/button.h"
#include "play/screen/screen_orders.h"

namespace lanternfold {
namespace {

constexpr float kCornerRadius = 0.15f;
constexpr float kIconSize = 0.58f;
// The hit area covers the gaps between buttons, so that a near miss does not fall on the
// background and clear the selection.
constexpr float kHitSize = 1.08f;

}  // namespace

KeyFace KeyFace::Build(SceneObject& object, Sprite iconSprite) {
  auto& plate =
      object.Add<SpriteRenderer>(Sprite::Plate(kCornerRadius), kClear, ScreenOrder::kControls);
  // At 1.08 units the hit area reaches 0.04 past each edge of the one-unit plate.
  object.Add<BoxCollider>(Rect::Around({}, {kHitSize, kHitSize}))
      .SetSortingOrder(ScreenOrder::kControls);
  object.Add<Button>().plate = &plate;
  auto& icon = object.AddChild("Icon")
                   .SetSize({kIconSize, kIconSize})
                   .Add<SpriteRenderer>(std::move(iconSprite), kClear, ScreenOrder::kControls);
  // These are plain references into the object and its Icon child, so the face must not be used
  // once either is destroyed.
  return {plate, icon};
}

Text& KeyFace::AddLabel(const TextStyle& style) const {
  return plate.Object().AddChild("Label").Add<Text>("", style, kClear, ScreenOrder::kControls);
}

KeyColors KeyColors::Of(const Theme& theme, bool chosen) {
  if (chosen) return {theme.toolBackgroundSelected, theme.toolColorSelected};
  return {theme.toolBackground, theme.toolColor};
}

KeyColors KeyColors::Disabled(const Theme& theme) {
  return {theme.toolBackground.WithAlpha(0.33f), theme.toolColor.WithAlpha(0.5f)};
}

}  // namespace lanternfold
