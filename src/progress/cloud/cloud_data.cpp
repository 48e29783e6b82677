/*
 * Carries progress between LevelManager and the form that the cloud store keeps.
 * InitializeLocalData gathers best times by pack group along with the last played save, the merge
 * methods change that copy, and PushDataToGame hands it back and saves. Nothing here touches the
 * store itself.
 */
#include "progress/cloud/cloud_data.h"

#include <algorithm>

#include "progress/formats/level_save.h"
#include "progress/level_manager.h"
#include "support/debug_log.h"

namespace lanternfold {

void CloudData::InitializeLocalData() {
  LevelManager& manager = *LevelManager::instance;
  completedLevels.clear();
  for (const LevelSelect* pack : manager.GetLevelSelects()) {
    // Makes the group even when none of its levels is completed.
    LevelTimes& group = completedLevels[pack->levelSelectGroupID];
    for (const LevelInfo& level : pack->levels) {
      if (const int* seconds = manager.CompletedLevels().Find(level.levelName))
        group[level.levelName] = *seconds;
    }
  }
  // With no last played level, the save held here stays as it was.
  if (!LevelSelect::lastPlayed.empty())
    recentlyPlayedLevelSave = manager.GetLevelSaveFileString(LevelSelect::lastPlayed);
}

void CloudData::PushDataToGame() const {
  DebugLog("*** Push to game");
  LevelManager& manager = *LevelManager::instance;
  for (const auto& [groupID, times] : completedLevels) {
    for (const auto& [levelID, seconds] : times) manager.UpdateCompletedLevel(levelID, seconds);
  }
  if (!recentlyPlayedLevelSave.empty()) {
    manager.UpdateSaveFile(recentlyPlayedLevelSave);
    const std::string levelID = GetRecentlyPlayedLevelName();
    // A save for a level that no pack holds must not become the last played one.
    if (manager.GetLevelSelectContainingLevel(levelID)) LevelSelect::lastPlayed = levelID;
  }
  manager.SaveData();
}

void CloudData::AddCompletedLevels(const std::string& groupID, std::string_view values) {
  constexpr int kLongestNewTime = 72 * 60 * 60;
  LevelTimes& group = completedLevels[groupID];
  for (const auto& [levelID, seconds] : ReadCloudTimes(values)) {
    // The cap of 259200 seconds is for new levels only: 300000 enters as 259200, while for a level
    // already held it goes to KeepBestTime unchanged.
    KeepBestTime(group, levelID,
                 group.contains(levelID) ? seconds : std::min(seconds, kLongestNewTime));
  }
}

void CloudData::AddCompletedLevel(const std::string& groupID, const std::string& levelID,
                                  int seconds) {
  KeepBestTime(completedLevels[groupID], levelID, seconds);
}

void CloudData::RemoveCompletedLevel(const std::string& groupID, const std::string& levelID) {
  // Find, unlike the index operator, does not create a group that is absent.
  if (LevelTimes* group = completedLevels.Find(groupID)) group->erase(levelID);
}

std::string CloudData::GetCompletedLevelsString(const std::string& groupID) const {
  const LevelTimes* group = completedLevels.Find(groupID);
  return group ? WriteCloudTimes(*group) : "";
}

std::int64_t CloudData::GetRecentlyPlayedTimestamp() const {
  return ReadSaveHeader(recentlyPlayedLevelSave).timestamp;
}

std::string CloudData::GetRecentlyPlayedLevelName() const {
  return ReadSaveHeader(recentlyPlayedLevelSave).levelName;
}

}  // namespace lanternfold
