/*
 * Reads the player's progress from the LevelManager, which must exist, and turns it into flags, a
 * medal and texts. A LevelStanding is a snapshot, so it has to be taken again after progress
 * changes.
 */
#include "menus/levels/level_standing.h"

#include <algorithm>

#include "progress/level_manager.h"

namespace lanternfold {

LevelStanding LevelStanding::Of(const LevelInfo& level, int packStars) {
  const LevelManager& progress = *LevelManager::instance;
  // Exactly the required number is enough: 10 stars open a level that requires 10.
  return {.isLocked = packStars < level.requiredStars,
          .isCompleted = progress.IsLevelCompleted(level.levelName),
          .isMarkedReplay = progress.IsLevelMarkedReplay(level.levelName),
          .hasSave = progress.DoesLevelHaveSaveFile(level.levelName),
          .medal = EarnedMedal(level)};
}

Medal EarnedMedal(const LevelInfo& level) {
  const LevelManager& progress = *LevelManager::instance;
  // Completion is checked first, so no time is judged for an unsolved level.
  if (!progress.IsLevelCompleted(level.levelName)) return Medal::None;
  return MedalFor(progress.GetCompletionTime(level.levelName), level.goldTime, level.silverTime);
}

std::string BestTimeText(const LevelInfo& level) {
  const int seconds = LevelManager::instance->GetCompletionTime(level.levelName);
  return seconds > 0 ? LevelManager::GetTimeAsString(seconds) : "--:--";
}

std::string ContinueText(const LevelInfo& level) {
  const int seconds = LevelManager::instance->GetElapsedTimeSaveFile(level.levelName);
  // A negative time is shown as zero.
  return "Continue (" + LevelManager::GetTimeAsString(std::max(seconds, 0)) + ")";
}

}  // namespace lanternfold
