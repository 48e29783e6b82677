#pragma once

#include "services/theme/theme_manager.h"

namespace lanternfold {

// The colours of a menu entry or a settings row: a full plate while chosen, a faint band otherwise.
struct EntryColors {
  static constexpr float kBandAlpha = 0.2f;

  static EntryColors For(bool isChosen) {
    const Theme& theme = CurrentTheme();
    if (isChosen) return {theme.menuButtonText, theme.menuButtonBackground};
    return {theme.menuButtonTextUnselected, theme.menuButtonBackground.WithAlpha(kBandAlpha)};
  }

  Color ink;
  Color plate;
};

}  // namespace lanternfold
