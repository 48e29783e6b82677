#pragma once

#include "engine/draw/sprite_renderer.h"
#include "services/theme/theme.h"

namespace lanternfold {

// Paints the text on its object, and the plate behind it, as a piece of information.
class InformationText : public Component, public ThemeListener {
 public:
  void Start() override;
  void OnThemeChanged(const Theme& theme) override;

  SpriteRenderer* backgroundImage = nullptr;
};

}  // namespace lanternfold
