/*
 * Chooses the list's colours from a theme, either its own level-list set or one derived from its
 * board colours. Current reads the theme at each call, so painted parts keep old colours until
 * they are painted again.
 */
#include "menus/levels/list_colors.h"

#include "menus/levels/level_standing.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {

ListColors ListColors::Of(const Theme& theme) {
  if (theme.overrideLevelSelectColors) {
    return {.plateLocked = theme.lsBackgroundLocked,
            .plateCompleted = theme.lsBackgroundCompleted,
            .plateUnlocked = theme.lsBackgroundUnlocked,
            .text = theme.lsText,
            .textLocked = theme.lsTextLocked,
            .panel = theme.lsOutlineLocked,
            .panelHovered = theme.lsOutlineUnlocked};
  }
  // Locked text lies two thirds of the way to the plate's colour: channels of 0.9 and 0.3 give
  // 0.5.
  return {.plateLocked = theme.givenText,
          .plateCompleted = theme.cellMainHighlight,
          .plateUnlocked = theme.noteText,
          .text = theme.cellBackground,
          .textLocked = Lerp(theme.cellBackground, theme.givenText, 2.0f / 3),
          .panel = theme.userText,
          .panelHovered = theme.noteText};
}

ListColors ListColors::Current() { return Of(CurrentTheme()); }

Color ListColors::Plate(const LevelStanding& level) const {
  // Tested first, so a completed level that is locked looks locked.
  if (level.isLocked) return plateLocked;
  return level.isCompleted ? plateCompleted : plateUnlocked;
}

}  // namespace lanternfold
