/*
 * Tints the sprite at the start and on each theme change, while the picture is chosen only once,
 * so editionLogos must be filled before Start.
 */
#include "menus/navigation/logo.h"

#include "services/game_manager.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {

void Logo::Start() {
  OnThemeChanged(CurrentTheme());
  const auto own = editionLogos.find(GameManager::instance->gameID);
  if (own != editionLogos.end()) Object().Get<SpriteRenderer>()->SetSprite(own->second);
}

void Logo::OnThemeChanged(const Theme& theme) {
  Object().Get<SpriteRenderer>()->SetColor(theme.logoColor);
}

}  // namespace lanternfold
