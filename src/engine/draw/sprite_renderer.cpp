/*
 * Paints one sprite over the object's box, choosing the painter call by the sprite's kind.
 */
#include "engine/draw/sprite_renderer.h"

namespace lanternfold {

SpriteRenderer::SpriteRenderer(Sprite sprite, Color color, int sortingOrder)
    : sprite_(std::move(sprite)) {
  SetColor(color);
  SetSortingOrder(sortingOrder);
}

bool SpriteRenderer::IsVisible() const {
  return sprite_.kind != Sprite::Kind::None && Drawable::IsVisible();
}

void SpriteRenderer::Draw(Painter& painter) const {
  Color color = GetColor();
  // The shaded colour is worked out afresh for each drawing and never stored. A shade of 0.25
  // takes a dark colour a quarter of the way to white.
  if (shade_ > 0) color = Lerp(color, color.IsDark() ? kWhite : kBlack, shade_);

  switch (sprite_.kind) {
    case Sprite::Kind::None:
      break;
    case Sprite::Kind::Picture:
      painter.DrawSprite(sprite_.name, Bounds(), color);
      break;
    case Sprite::Kind::Plate:
      // A Disc comes here with the largest float as its radius, far beyond the box.
      painter.FillRect(Bounds(), color, sprite_.cornerRadius);
      break;
    case Sprite::Kind::Frame:
      painter.FrameRect(Bounds(), color, sprite_.frameWidth, sprite_.cornerRadius);
      break;
  }
}

}  // namespace lanternfold
