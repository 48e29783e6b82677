/*
 * Builds the small shapes and labels that marks share, by adding sprites and text to an object
 * that the caller supplies. AddMarkLabel takes its box from the object's size, so the shape has to
 * be added first.
 */
#include "board/board_art.h"

#include "board/board_geometry.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {

Sprite BoardSprite(std::string_view name) { return Sprite::Named("board/" + std::string(name)); }

SpriteRenderer& AddShape(SceneObject& object, Sprite sprite, float side, Color color, int order) {
  return object.SetSize({side, side}).Add<SpriteRenderer>(std::move(sprite), color, order);
}

TextStyle FittingText(float size, FontWeight weight) {
  // Text asked for at size 0.29 may shrink to 0.116 and no further.
  constexpr float kSmallestShare = 0.4f;
  return {.size = size, .weight = weight, .wraps = false, .minSize = size * kSmallestShare};
}

SpriteRenderer& AddRimmedShape(SceneObject& object, float side, float cornerRadius, Color color) {
  constexpr float kRimWidth = 0.02f;
  auto& shape = AddShape(object, Sprite::Plate(cornerRadius), side, color, BoardOrder::kMark);
  AddShape(object, Sprite::Frame(kRimWidth, cornerRadius), side, CurrentTheme().givenText,
           BoardOrder::kMark);
  // Gives the plate and not the rim, so a caller can swap its sprite and keep the rim.
  return shape;
}

Text& AddMarkLabel(SceneObject& object, float size, Color color) {
  constexpr Vec2 kShareOfShape{0.8f, 1};
  TextStyle style = FittingText(size, FontWeight::SemiBold);
  style.lineSpacing = -0.28f;
  style.readsTags = false;
  return object.AddChild("Label")
      .SetSize(object.Size() * kShareOfShape)
      .Add<Text>("", style, color, BoardOrder::kMark + 1);
}

}  // namespace lanternfold
