/*
 * Builds the row of marks on a level's card from right to left. FillStarRow keeps a running length
 * that is both the place of the next mark, as a negative x, and the result; AddLock is the one
 * part wider than a unit.
 */
#include "menus/levels/star_row.h"

#include "menus/levels/medal_sprites.h"
#include "menus/scene_parts.h"

namespace lanternfold {
namespace {

constexpr float kStarSize = 0.92f;
constexpr float kMedalSize = 1.15f;
constexpr float kLockedStarAlpha = 0.8f;
constexpr float kLockPlateAlpha = 0.14f;
constexpr float kLockLength = 3.4f;

SpriteRenderer& AddMark(SceneObject& parent, std::string name, Sprite sprite, float x, float size) {
  return AddSpritePart(parent, std::move(name), std::move(sprite),
                       Rect::Around({x, 0}, {size, size}));
}

// A padlock and the stars that open it, on a pill that ends near `x`.
void AddLock(SceneObject& row, float x, int requiredStars, Color ink) {
  // After three stars `x` is -3 and the pill runs from -5.9 to -2.85, clear of the last star,
  // whose left edge is at -2.46. Its left end is where the space counted by kLockLength ends.
  const Rect pill{{x + 0.5f - kLockLength, -0.58f}, {x + 0.15f, 0.58f}};
  SpriteRenderer& plate = AddSpritePart(row, "Lock", Sprite::Disc(), pill);
  plate.SetColor(ink.WithAlpha(kLockPlateAlpha));
  SceneObject& lock = plate.Object();
  AddMark(lock, "Padlock", Sprite::Named("icons/lock"), -0.93f, 0.8f).SetColor(ink);
  AddTextPart(lock, "RequiredStars", std::to_string(requiredStars),
              OneLine(0.7f, FontWeight::SemiBold), Rect::Around({0.04f, 0}, {1.2f, 1}))
      .SetColor(ink);
  AddMark(lock, "Unit", Sprite::Named("icons/star_filled"), 0.95f, 0.6f).SetColor(ink);
}

}  // namespace

float FillStarRow(SceneObject& row, const LevelInfo& info, const LevelStanding& standing,
                  Color ink) {
  row.DestroyChildren();
  // A completed level that is marked for replay gets the same star icon as one not completed, but
  // its medal is still shown below.
  const bool starsWon = standing.isCompleted && !standing.isMarkedReplay;
  const Sprite star = Sprite::Named(starsWon ? "icons/star_filled" : "icons/star");
  const Color starColor = standing.isLocked ? ink.WithAlpha(kLockedStarAlpha) : ink;

  float length = 0;
  for (int i = 0; i < info.difficulty; ++i) {
    // The old length gives the place and only then grows: three stars stand at 0, -1 and -2, and
    // length is 3 afterwards.
    AddMark(row, "Star", star, -length++, kStarSize).SetColor(starColor);
  }
  if (standing.medal != Medal::None) {
    AddMark(row, "Medal", OutlinedMedalSprite(standing.medal), -length++, kMedalSize);
  }
  // The lock comes before the flag, so a locked level that has a save shows only the lock.
  if (standing.isLocked) {
    AddLock(row, -length, info.requiredStars, ink);
    length += kLockLength;
  } else if (standing.hasSave) {
    AddMark(row, "Flag", Sprite::Named("icons/flag"), -length++, kStarSize).SetColor(ink);
  }
  return length;
}

}  // namespace lanternfold
