#pragma once

#include <map>

#include "engine/draw/sprite_renderer.h"
#include "model/puzzle/game_id.h"
#include "services/theme/theme.h"

namespace lanternfold {

// Shows the running edition's logo on the sprite of its object, in the theme's logo colour.
class Logo : public Component, public ThemeListener {
 public:
  void Start() override;
  void OnThemeChanged(const Theme& theme) override;

  // An edition without an entry keeps the sprite that the scene gave.
  std::map<GameID, Sprite> editionLogos;
};

}  // namespace lanternfold
