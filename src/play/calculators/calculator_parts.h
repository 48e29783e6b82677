#pragma once

// The small pieces that both calculators are drawn with. All keep to the current theme.

#include <functional>
#include <string>

#include "engine/draw/sprite_renderer.h"
#include "engine/text/text.h"
#include "services/theme/theme.h"

namespace lanternfold {

// Each adds a child of `parent`. A label shrinks to fit its box.
SpriteRenderer& AddPlate(SceneObject& parent, float cornerRadius, ThemeColor color);
SpriteRenderer& AddIcon(SceneObject& parent, std::string name, float side, ThemeColor color);
Text& AddLabel(SceneObject& parent, float size, FontWeight weight, ThemeColor color);

// A plate that lights up under the pointer. Subclasses say what a press does.
class HoverPlate : public Component, public ThemeListener {
 public:
  HoverPlate(ThemeColor atRest, ThemeColor hovered) : atRest_(atRest), hovered_(hovered) {}

  // Gives the object its plate and its collider, both as large as its box.
  void Dress(float cornerRadius);

  void OnThemeChanged(const Theme& theme) override;
  void OnPointerEnter() override { SetHovered(true); }
  void OnPointerExit() override { SetHovered(false); }
  // Lit, the plate looks hovered whatever the pointer does.
  void SetLit(bool lit);

 protected:
  void SetHovered(bool hovered);
  void Repaint();

  SpriteRenderer* plate_ = nullptr;

 private:
  ThemeColor atRest_, hovered_;
  bool isHovered_ = false;
  bool isLit_ = false;
};

// A key of the killer calculator.
class CalculatorKey : public HoverPlate {
 public:
  explicit CalculatorKey(std::function<void()> action)
      : HoverPlate(&Theme::cellBackground, &Theme::cellMainHighlight), action_(std::move(action)) {}

  void OnClick() override { action_(); }

 private:
  std::function<void()> action_;
};

SceneObject& AddKey(SceneObject& parent, std::string name, Vec2 size, std::function<void()> action);

}  // namespace lanternfold
