/*
 * Turns a medal into its picture through one table of base names, which the filled and the
 * outlined sprite share.
 */
#include "menus/levels/medal_sprites.h"

#include <string>

namespace lanternfold {
namespace {

const char* MedalName(Medal medal) {
  switch (medal) {
    case Medal::Gold:
      return "medals/gold";
    case Medal::Silver:
      return "medals/silver";
    case Medal::Bronze:
      return "medals/bronze";
    case Medal::None:
      break;
  }
  // Both callers test for this null before they use the name, since a std::string must not be
  // built from a null pointer.
  return nullptr;
}

}  // namespace

Sprite MedalSprite(Medal medal) {
  const char* name = MedalName(medal);
  return name ? Sprite::Named(name) : Sprite{};
}

Sprite OutlinedMedalSprite(Medal medal) {
  const char* name = MedalName(medal);
  return name ? Sprite::Named(std::string(name) + "_outlined") : Sprite{};
}

}  // namespace lanternfold
