#pragma once

#include <string>

#include "engine/draw/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"

// One-line makers of the children that cards, rows and panels are put together from. Their owner
// colours them.
namespace lanternfold {

inline SpriteRenderer& AddSpritePart(SceneObject& parent, std::string name, Sprite sprite,
                                     const Rect& place = Rect::Around({}, {1, 1})) {
  return parent.AddChild(std::move(name)).Fill(place).Add<SpriteRenderer>(std::move(sprite));
}

inline Text& AddTextPart(SceneObject& parent, std::string name, std::string text,
                         const TextStyle& style, const Rect& place = Rect::Around({}, {1, 1})) {
  return parent.AddChild(std::move(name)).Fill(place).Add<Text>(std::move(text), style);
}

// A single line that shrinks by up to a third to fit its box.
constexpr TextStyle OneLine(float size, FontWeight weight = FontWeight::Regular,
                            HorizontalAlign align = HorizontalAlign::Center) {
  return {
      .size = size, .weight = weight, .horizontal = align, .wraps = false, .minSize = size * 2 / 3};
}

// A rounded canvas button whose label fills it.
inline Button& AddButtonPart(SceneObject& parent, const std::string& label, float labelSize,
                             std::function<void()> action) {
  SpriteRenderer& plate = AddSpritePart(parent, label, Sprite::Plate(8));
  Button& button = plate.Object().Add<Button>(std::move(action));
  button.plate = &plate;
  button.label = &plate.Object().Add<Text>(label, OneLine(labelSize, FontWeight::Medium));
  return button;
}

}  // namespace lanternfold
