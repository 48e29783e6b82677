/*
 * Picks the sprite for a medal from a pack's own art, plain or outlined; both functions go through
 * one switch, so a medal maps to the same metal in either set.
 */
#include "progress/medal.h"

namespace lanternfold {
namespace {

Sprite Choose(Medal medal, const Sprite& gold, const Sprite& silver, const Sprite& bronze) {
  switch (medal) {
    case Medal::Gold:
      return gold;
    case Medal::Silver:
      return silver;
    case Medal::Bronze:
      return bronze;
    case Medal::None:
      break;
  }
  // No medal gives a default-made sprite.
  return {};
}

}  // namespace

Sprite MedalSprite(const LevelSelect& pack, Medal medal) {
  return Choose(medal, pack.goldMedalSprite, pack.silverMedalSprite, pack.bronzeMedalSprite);
}

Sprite OutlinedMedalSprite(const LevelSelect& pack, Medal medal) {
  return Choose(medal, pack.goldMedalOutlinedSprite, pack.silverMedalOutlinedSprite,
                pack.bronzeMedalOutlinedSprite);
}

}  // namespace lanternfold
