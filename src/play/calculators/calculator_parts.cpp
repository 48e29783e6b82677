/*
 * Makes the themed plates, icons, labels and keys of the calculators. The plain parts are handed
 * to KeepThemed with one colour, while a HoverPlate listens to the theme itself, since its colour
 * also depends on whether it is hovered or lit. Dress must come before either state is set, as it
 * creates the plate they recolour.
 */
#include "play/calculators/calculator_parts.h"

#include "engine/input/box_collider.h"
#include "services/frame_manager.h"
#include "services/theme/theme_manager.h"
#include "services/theme/themed.h"

namespace lanternfold {
namespace {

constexpr float kSmallestShareOfSize = 0.5f;
constexpr float kKeyRounding = 0.2f;  // Of its height.

}  // namespace

SpriteRenderer& AddPlate(SceneObject& parent, float cornerRadius, ThemeColor color) {
  return KeepThemed(parent.AddChild("Plate").Add<SpriteRenderer>(Sprite::Plate(cornerRadius)),
                    color);
}

SpriteRenderer& AddIcon(SceneObject& parent, std::string name, float side, ThemeColor color) {
  SceneObject& icon = parent.AddChild("Icon").SetSize({side, side});
  return KeepThemed(icon.Add<SpriteRenderer>(Sprite::Named(std::move(name))), color);
}

Text& AddLabel(SceneObject& parent, float size, FontWeight weight, ThemeColor color) {
  const TextStyle style{.size = size, .weight = weight, .minSize = size * kSmallestShareOfSize};
  return KeepThemed(parent.AddChild("Label").SetSize(parent.Size()).Add<Text>("", style), color);
}

void HoverPlate::Dress(float cornerRadius) {
  plate_ = &Object().Add<SpriteRenderer>(Sprite::Plate(cornerRadius));
  Object().Add<BoxCollider>();
  // Calls the base version by name: a subclass's override may colour parts that don't exist yet,
  // as when CombinationRow dresses itself before adding its text and strike.
  HoverPlate::OnThemeChanged(CurrentTheme());
}

void HoverPlate::OnThemeChanged(const Theme& theme) {
  // The two flags are separate, so a plate that stops being lit under the pointer still looks
  // hovered.
  plate_->SetColor(theme.*(isHovered_ || isLit_ ? hovered_ : atRest_));
}

void HoverPlate::SetLit(bool lit) {
  isLit_ = lit;
  Repaint();
  FrameManager::RequestFullFramerate(0);
}

void HoverPlate::SetHovered(bool hovered) {
  isHovered_ = hovered;
  Repaint();
  FrameManager::RequestFullFramerate(0);
}

void HoverPlate::Repaint() { OnThemeChanged(CurrentTheme()); }

SceneObject& AddKey(SceneObject& parent, std::string name, Vec2 size,
                    std::function<void()> action) {
  SceneObject& key = parent.AddChild(std::move(name)).SetSize(size);
  key.Add<CalculatorKey>(std::move(action)).Dress(size.y * kKeyRounding);
  return key;
}

}  // namespace lanternfold
