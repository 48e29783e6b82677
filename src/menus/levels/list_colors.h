#pragma once

#include "engine/math/color.h"

namespace lanternfold {

struct LevelStanding;
struct Theme;

// The colours of the pack menu and the level lists: the theme's own set for them when it has one,
// else borrowed from its board.
struct ListColors {
  Color plateLocked, plateCompleted, plateUnlocked;
  Color text, textLocked;
  Color panel, panelHovered;  // Behind the list, and behind its headings.

  static ListColors Of(const Theme& theme);
  static ListColors Current();

  Color Plate(const LevelStanding& level) const;
};

}  // namespace lanternfold
