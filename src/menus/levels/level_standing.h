#pragma once

#include <string>

#include "model/puzzle/level_info.h"
#include "progress/medal.h"

namespace lanternfold {

// How far the player has come with one level, as the lists show it.
struct LevelStanding {
  bool isLocked = false;
  bool isCompleted = false;
  bool isMarkedReplay = false;
  bool hasSave = false;
  Medal medal = Medal::None;

  // `packStars` are the stars won in the level's pack.
  static LevelStanding Of(const LevelInfo& level, int packStars);
};

// None for a level that is not completed, or that has no medal times.
Medal EarnedMedal(const LevelInfo& level);

// "4:07", or "--:--" when no time is known.
std::string BestTimeText(const LevelInfo& level);

// "Continue (4:07)", with the time on the clock of the level's save.
std::string ContinueText(const LevelInfo& level);

}  // namespace lanternfold
