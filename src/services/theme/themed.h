/*
 * Paints a drawable in a theme colour at once and again on each theme change. KeepThemed attaches
 * this to the drawable's own object and returns the drawable, so calls can be nested.
 */
#pragma once

#include "engine/draw/drawable.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {

// Keeps a drawable of its object in one of the theme's colours.
class Themed : public Component, public ThemeListener {
 public:
  Themed(Drawable& target, ThemeColor color, float alpha = 1)
      : target_(target), color_(color), alpha_(alpha) {
    Paint(CurrentTheme());
  }

  void SetThemeColor(ThemeColor color, float alpha = 1) {
    color_ = color;
    alpha_ = alpha;
    Paint(CurrentTheme());
  }

  void OnThemeChanged(const Theme& theme) override { Paint(theme); }

 private:
  // Multiplies the theme colour's own alpha instead of replacing it: 0.5 with an alpha_ of 0.5
  // gives 0.25.
  void Paint(const Theme& theme) { target_.SetColor(theme.*color_ * Color{1, 1, 1, alpha_}); }

  // Held by reference, so the drawable must live as long as this component.
  Drawable& target_;
  ThemeColor color_;
  float alpha_;
};

template <class T>
T& KeepThemed(T& drawable, ThemeColor color, float alpha = 1) {
  drawable.Object().template Add<Themed>(drawable, color, alpha);
  return drawable;
}

}  // namespace lanternfold
