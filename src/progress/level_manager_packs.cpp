/*
 * Fills the catalogue of packs and answers questions about it. Packs enter through AddPack, which
 * normalises their levels before storing them at the end of packs_. The lookups by pack or level
 * walk packs_ in that order, so the first match wins, and the counts and group lookups build on
 * them. The pointers handed out lead into packs_ itself, so a change made through one changes the
 * catalogue.
 */
#include <algorithm>

#include "engine/platform.h"
#include "progress/level_manager.h"
#include "services/game_manager.h"
#include "support/lists.h"
#include "support/text.h"

namespace lanternfold {
namespace {

constexpr int kHardestDifficulty = 10;

std::optional<std::string> LoadAsset(const std::string& path) {
  return Platform::Current().LoadText(path);
}

}  // namespace

void LevelManager::AddShippedPacks() {
  PackList list = ReadPackList(LoadAsset);
  for (LevelSelect& pack : list.packs) AddPack(std::move(pack));
  packMenu_ = std::move(list.menu);
}

// Numbers follow the order of the pack's levels, from 1, and replace any releaseOrder given. As
// third level, one titled "Dawn" becomes "Dawn (#3)" and one without a title "Puzzle #3". An empty
// group ID becomes the pack's own ID, so such a pack forms its own group.
LevelSelect& LevelManager::AddPack(LevelSelect pack) {
  if (pack.levelSelectGroupID.empty()) pack.levelSelectGroupID = pack.levelSelectID;
  int count = 0;
  for (LevelInfo& level : pack.levels) {
    // Trim gives a view into the very string being replaced, so the result is copied before it is
    // assigned.
    level.levelName = std::string(Trim(level.levelName));
    level.releaseOrder = ++count;
    const std::string number = "#" + std::to_string(count);
    level.title = level.title.empty() ? "Puzzle " + number : level.title + " (" + number + ")";
    if (GameManager::DEVELOPER_MODE) level.requiredStars = 0;
  }
  // Adding at the end of a deque leaves references to its elements valid, so packs handed out
  // earlier stay usable.
  return packs_.emplace_back(std::move(pack));
}

std::shared_ptr<PuzzleGrid> LevelManager::LoadPuzzle(std::string_view levelID) {
  return LoadPackagedPuzzle(
      levelID, GameManager::instance->gameID, LevelSelect::CURRENT_LEVEL_SELECT_ID,
      [this](std::string_view packId) { return GetLevelSelect(packId) != nullptr; }, LoadAsset);
}

LevelSelect* LevelManager::GetLevelSelect(std::string_view levelSelectID) {
  for (LevelSelect& pack : packs_) {
    if (pack.levelSelectID == levelSelectID) return &pack;
  }
  return nullptr;
}

LevelSelect* LevelManager::GetLevelSelectContainingLevel(std::string_view levelID) {
  for (LevelSelect& pack : packs_) {
    if (pack.FindLevel(levelID)) return &pack;
  }
  return nullptr;
}

std::vector<LevelSelect*> LevelManager::GetLevelSelects() {
  std::vector<LevelSelect*> packs;
  for (LevelSelect& pack : packs_) packs.push_back(&pack);
  return packs;
}

const std::vector<LevelInfo>& LevelManager::GetLevelInfos(std::string_view levelSelectID) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<LevelInfo> kNoLevels;
  const LevelSelect* pack = GetLevelSelect(levelSelectID);
  return pack ? pack->levels : kNoLevels;
}

int LevelManager::GetNumLevels(std::string_view levelSelectID) {
  const LevelSelect* pack = GetLevelSelect(levelSelectID);
  return pack ? static_cast<int>(pack->levels.size()) : -1;
}

int LevelManager::GetNumLevelsCompleted(std::string_view levelSelectID) {
  const LevelSelect* pack = GetLevelSelect(levelSelectID);
  return pack ? pack->GetNumLevelsCompleted() : -1;
}

std::vector<std::string> LevelManager::GetLevelSelectGroupIDs() const {
  std::vector<std::string> groups;
  for (const LevelSelect& pack : packs_) AddUnique(groups, pack.levelSelectGroupID);
  return groups;
}

std::optional<std::string> LevelManager::GetLevelGroupID(std::string_view levelID) {
  const LevelSelect* pack = GetLevelSelectContainingLevel(levelID);
  return pack ? std::optional(pack->levelSelectGroupID) : std::nullopt;
}

// Each difficulty in the range gets an entry, even at zero: levels of 2, 2 and 5 give 2 for key 2,
// 1 for key 5 and 0 for the rest. An unknown pack gives all zeros, through the empty list of
// GetLevelInfos.
std::map<int, int> LevelManager::GetDifficultyMap(std::string_view levelSelectID) {
  const std::vector<LevelInfo>& levels = GetLevelInfos(levelSelectID);
  std::map<int, int> counts;
  for (int difficulty = 1; difficulty <= kHardestDifficulty; ++difficulty) {
    counts[difficulty] =
        static_cast<int>(std::ranges::count(levels, difficulty, &LevelInfo::difficulty));
  }
  return counts;
}

}  // namespace lanternfold
