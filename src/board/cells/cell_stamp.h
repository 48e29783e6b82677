#pragma once

#include "engine/draw/sprite_renderer.h"

namespace lanternfold {

// Stamps and their colours are numbered from 1.
inline constexpr int kStampCount = 6;
inline constexpr int kXStamp = 1;

// No picture for a number that names no stamp.
Sprite StampSprite(int stampIndex);
// Black, red, and blue for any other number.
Color StampColor(int stampColorIndex);
// The ink in which a stamp's colour stands out from `ground`: lighter on a dark one.
Color StampInk(Color stampColor, Color ground);

// The player's stamp in a cell, faint enough for digits and notes to be read over it.
class CellStamp : public SpriteRenderer {
 public:
  void SetGround(Color ground) { Change(ground_, ground); }
  void Draw(Painter& painter) const override;

 private:
  Color ground_ = kWhite;
};

}  // namespace lanternfold
