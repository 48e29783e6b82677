/*
 * Looks up a pack's levels and adds up its stars. Nothing is cached: each count walks the levels
 * and asks LevelManager which are completed, so a win shows at the next call. Locks compare that
 * count with a level's requirement.
 */
#include "progress/level_select.h"

#include <algorithm>

#include "engine/scene/run_state.h"
#include "progress/level_manager.h"

namespace lanternfold {
namespace {

const RunState kRunState{LevelSelect::loadLevelSelectID, LevelSelect::CURRENT_LEVEL_SELECT_ID,
                         LevelSelect::showLevelAtStart,  LevelSelect::lastPlayed,
                         LevelSelect::LAST_COMPLETED,    LevelSelect::sortingMode};

// Without a LevelManager, every level counts as not completed.
bool IsCompleted(const LevelInfo& level) {
  return LevelManager::instance && LevelManager::instance->IsLevelCompleted(level.levelName);
}

}  // namespace

// The pointer leads into `levels`, so sorting the pack can put another level behind it.
const LevelInfo* LevelSelect::FindLevel(std::string_view level) const {
  const auto found = std::ranges::find(levels, level, &LevelInfo::levelName);
  return found == levels.end() ? nullptr : &*found;
}

int LevelSelect::GetMaxStars() const {
  int stars = 0;
  for (const LevelInfo& level : levels) stars += level.difficulty;
  return stars;
}

int LevelSelect::GetCurrentStars() const {
  int stars = 0;
  for (const LevelInfo& level : levels) {
    if (IsCompleted(level)) stars += level.difficulty;
  }
  return stars;
}

int LevelSelect::GetNumLevelsCompleted() const {
  return static_cast<int>(std::ranges::count_if(levels, IsCompleted));
}

// With 10 stars now and a level of difficulty 3 just won, this gives 7. A win in another pack is
// left noted for that pack.
int LevelSelect::GetStartingStars() {
  constexpr size_t kShortestId = 3;
  LevelManager* manager = LevelManager::instance;
  if (!manager || manager->NewLevelClearID().size() < kShortestId) return GetCurrentStars();
  const LevelInfo* justWon = FindLevel(manager->NewLevelClearID());
  if (!justWon) return GetCurrentStars();
  manager->OnNewLevelClearShown();
  return GetCurrentStars() - (IsCompleted(*justWon) ? justWon->difficulty : 0);
}

int LevelSelect::GetRequiredStars(std::string_view level) const {
  const LevelInfo* info = FindLevel(level);
  return info ? info->requiredStars : 0;
}

// Reaching the requirement is enough: 5 stars open a level that needs 5.
bool LevelSelect::IsLevelLocked(std::string_view level) const {
  return GetCurrentStars() < GetRequiredStars(level);
}

bool LevelSelect::IsLevelLocked(const LevelInfo& level) const {
  return GetCurrentStars() < level.requiredStars;
}

}  // namespace lanternfold
