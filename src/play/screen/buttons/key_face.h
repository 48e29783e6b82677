#pragma once

#include "engine/draw/sprite_renderer.h"
#include "engine/text/text.h"
#include "services/theme/theme.h"

namespace lanternfold {

// What every square button of the puzzle screen is made of: a rounded plate, one unit square,
// that answers the pointer, with an icon on it.
struct KeyFace {
  // Adds the plate and its collider to `object`, and the icon as its child.
  static KeyFace Build(SceneObject& object, Sprite iconSprite = {});

  // Adds a label that fills the plate.
  Text& AddLabel(const TextStyle& style) const;

  SpriteRenderer& plate;
  SpriteRenderer& icon;
};

// The colours of a button's plate and of the icon or label on it.
struct KeyColors {
  static KeyColors Of(const Theme& theme, bool chosen);
  // For a button that does nothing in this control mode.
  static KeyColors Disabled(const Theme& theme);

  Color plate;
  Color ink;
};

// A digit that fills its button.
inline constexpr TextStyle kKeyDigitStyle{
    .size = 0.56f, .weight = FontWeight::Medium, .wraps = false};

}  // namespace lanternfold
