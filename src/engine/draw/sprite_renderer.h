#pragma once

#include <limits>
#include <string>

#include "engine/draw/drawable.h"

namespace lanternfold {

// What a SpriteRenderer shows: nothing, a picture, or a plate that keeps its corners at any size.
struct Sprite {
  enum class Kind { None, Picture, Plate, Frame };

  // assets/Sprites/<name>.svg. Art drawn in white takes the renderer's colour.
  static Sprite Named(std::string name) { return {Kind::Picture, std::move(name)}; }
  static Sprite Plate(float cornerRadius = 0) { return {Kind::Plate, {}, cornerRadius}; }
  static Sprite Frame(float width, float cornerRadius = 0) {
    return {Kind::Frame, {}, cornerRadius, width};
  }
  // A circle in a square box, a pill in any other.
  static Sprite Disc() { return Plate(std::numeric_limits<float>::max()); }
  static Sprite Ring(float width) { return Frame(width, std::numeric_limits<float>::max()); }

  Kind kind = Kind::None;
  std::string name;
  float cornerRadius = 0;
  float frameWidth = 0;

  friend bool operator==(const Sprite&, const Sprite&) = default;
};

// Fills its object's box with a sprite, in the scene or on a canvas.
class SpriteRenderer : public Drawable {
 public:
  explicit SpriteRenderer(Sprite sprite = {}, Color color = kWhite, int sortingOrder = 0);

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite) { Change(sprite_, std::move(sprite)); }

  // Darkens a light colour and lightens a dark one, by a share from 0 to 1. It answers the
  // pointer without disturbing whoever owns the colour.
  void SetShade(float shade) { Change(shade_, shade); }

  bool IsVisible() const override;
  void Draw(Painter& painter) const override;

 private:
  Sprite sprite_;
  float shade_ = 0;
};

}  // namespace lanternfold
