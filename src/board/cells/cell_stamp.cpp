/*
 * Turns a stamp's number into a picture and a colour, then paints it in an ink and at an opacity
 * that both depend on whether the cell's ground is dark.
 */
#include "board/cells/cell_stamp.h"

namespace lanternfold {

Sprite StampSprite(int stampIndex) {
  constexpr const char* kNames[kStampCount] = {"x",        "circle", "square",
                                               "triangle", "heart",  "star"};
  // Stamps count from 1 and the table from 0, so 6 takes the last entry, while 0 or 7 gives an
  // empty sprite.
  if (stampIndex < 1 || stampIndex > kStampCount) return {};
  return Sprite::Named(std::string("PuzzleUIContextButtons/stamps/") + kNames[stampIndex - 1] +
                       "_stamp");
}

Color StampColor(int stampColorIndex) {
  if (stampColorIndex == 1) return kBlack;
  return stampColorIndex == 2 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
}

Color StampInk(Color stampColor, Color ground) {
  return ground.IsDark() ? Lerp(stampColor, kWhite, 0.55f) : stampColor;
}

void CellStamp::Draw(Painter& painter) const {
  const float opacity = ground_.IsDark() ? 0.6f : 0.36f;
  painter.DrawSprite(GetSprite().name, Bounds(), StampInk(GetColor(), ground_).WithAlpha(opacity));
}

}  // namespace lanternfold
