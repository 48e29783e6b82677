#pragma once

// The pieces from which the board's templates are put together.

#include <string_view>

#include "engine/draw/sprite_renderer.h"
#include "engine/text/text.h"
#include "services/theme/theme.h"

namespace lanternfold {

// For marks that the rules call black or white: they are the same in every theme.
inline constexpr Color kMarkBlack = Color::Hex(0x0B0C10);
inline constexpr Color kMarkWhite = kWhite;

// assets/Sprites/board/<name>.svg
Sprite BoardSprite(std::string_view name);

// Makes `object` a square of this side that shows the sprite.
SpriteRenderer& AddShape(SceneObject& object, Sprite sprite, float side, Color color, int order);

// Unwrapped, centred text that shrinks to fit its box.
TextStyle FittingText(float size, FontWeight weight);

// A shape with a rim in the colour of the givens, which sets black off from a dark ground and
// white from a light one. It sorts on top of the fog.
SpriteRenderer& AddRimmedShape(SceneObject& object, float side, float cornerRadius, Color color);
// The text on such a shape, as a child of its object.
Text& AddMarkLabel(SceneObject& object, float size, Color color);

}  // namespace lanternfold
