#include "progress/cloud/cloud_manager.h"

#include "engine/platform.h"
#include "engine/scene/scene.h"
#include "progress/cloud/cloud_link.h"
#include "progress/cloud/folder_cloud_store.h"
#include "progress/cloud/on_cloud_sync.h"
#include "progress/formats/level_save.h"
#include "progress/level_manager.h"
#include "support/debug_log.h"
#include "support/numbers.h"
#include "support/text.h"

namespace lanternfold {
namespace {

// Nothing for a key that holds no best times.
std::optional<std::string> GroupOfKey(std::string_view key) {
  constexpr std::string_view kPrefix = CloudManager::kCompletedLevelsPrefix;
  if (!key.starts_with(kPrefix)) return std::nullopt;
  return std::string(key.substr(kPrefix.size()));
}

bool IsKeyOfOurs(std::string_view key) {
  return GroupOfKey(key) || key == CloudManager::kRecentSaveKey;
}

}  // namespace

CloudManager::CloudManager()
    : CloudManager(std::make_unique<FolderCloudStore>(cloud_link::Path(), IsKeyOfOurs)) {
  cloud_link::ReportIfDangling();
}

Routine CloudManager::SynchronizeOnceLoaded() {
  co_await Wait::Until([] { return LevelManager::instance && LevelManager::instance->loaded; });
  InitializeLocalData();
  hasLocalData_ = true;
  RequestSynchronization();
  DebugLog("Syncing");
}

void CloudManager::Update() {
  if (hasLocalData_) store_->DeliverEvents(Time::Now(), *this);
}

void CloudManager::OnApplicationPause(bool paused) {
  // Coming back is also the moment to make up for a first synchronisation that failed.
  if (paused ? hasSynced : hasLocalData_) RequestSynchronization();
}

void CloudManager::RequestSynchronization() {
  if (store_->IsAvailable()) store_->Synchronize();
}

void CloudManager::SaveDataToCloud(const std::string& key) {
  DebugLog("saving data to cloud: ", key);
  if (const std::optional<std::string> group = GroupOfKey(key)) {
    MergeGroup(*group);
  } else if (key != kRecentSaveKey) {
    return;
  } else if (localData.recentlyPlayedLevelSave.empty()) {
    ForgetRecentSave({LevelSelect::lastPlayed});
  } else {
    // A save that another copy or device made later is the one to continue.
    store_->MergeString(key, [&](const std::optional<std::string>& stored) {
      const bool storedIsNewer = stored && localData.GetRecentlyPlayedTimestamp() <
                                               ReadSaveHeader(Trim(*stored)).timestamp;
      return storedIsNewer ? std::nullopt : std::optional(localData.recentlyPlayedLevelSave);
    });
  }
}

void CloudManager::ShareWin(const std::string& groupID, const std::string& levelID, int seconds) {
  localData.AddCompletedLevel(groupID, levelID, seconds);
  MergeGroup(groupID);
  ForgetRecentSave({levelID});
}

void CloudManager::ShareRecentSave(std::string saveText) {
  localData.recentlyPlayedLevelSave = std::move(saveText);
  SaveDataToCloud(kRecentSaveKey);
}

void CloudManager::ErasePackProgress(const LevelSelect& pack) {
  std::set<std::string> levels;
  for (const LevelInfo& level : pack.levels) levels.insert(level.levelName);
  MergeGroup(pack.levelSelectGroupID, levels);
  ForgetRecentSave(levels);
}

void CloudManager::OverwriteCompletedLevels() {
  InitializeLocalData();
  for (const std::string& group : LevelManager::instance->GetLevelSelectGroupIDs()) {
    const std::string value = localData.GetCompletedLevelsString(group);
    store_->MergeString(
        kCompletedLevelsPrefix + group,
        [&](const std::optional<std::string>& stored) -> std::optional<std::string> {
          if (!stored && value.empty()) return std::nullopt;
          return value;
        });
  }
}

void CloudManager::CallOnCloudSyncListeners() { Broadcast(&IOnCloudSync::OnCloudSync); }

void CloudManager::OnSynchronizeComplete(bool success) {
  DebugLog("*** OnSynchronizeComplete: ", FormatBool(success));
  if (!success) return;
  hasSynced = true;
  for (const std::string& group : LevelManager::instance->GetLevelSelectGroupIDs())
    MergeGroup(group);
  const std::string stored = StoredValue(kRecentSaveKey);
  if (!stored.empty() &&
      localData.GetRecentlyPlayedTimestamp() < ReadSaveHeader(stored).timestamp) {
    localData.recentlyPlayedLevelSave = stored;
  }
  localData.PushDataToGame();
  CallOnCloudSyncListeners();
}

void CloudManager::OnSavedDataChange(const std::string& reason,
                                     const std::vector<std::string>& keys) {
  DebugLog("*** OnSaveDataChange: ", reason);
  for (const std::string& key : keys) {
    if (const std::optional<std::string> group = GroupOfKey(key)) MergeGroup(*group);
    if (key == kRecentSaveKey) localData.recentlyPlayedLevelSave = StoredValue(key);
  }
  localData.PushDataToGame();
  CallOnCloudSyncListeners();
}

void CloudManager::OnUserChange(const std::string& user) { DebugLog("*** OnUserChange: ", user); }

std::string CloudManager::StoredValue(const std::string& key) {
  return std::string(Trim(store_->GetString(key).value_or("")));
}

void CloudManager::MergeGroup(const std::string& groupID, const std::set<std::string>& erased) {
  const auto unite = [&](const std::optional<std::string>& stored) -> std::optional<std::string> {
    const std::string storedText(Trim(stored.value_or("")));
    localData.AddCompletedLevels(groupID, storedText);
    for (const std::string& level : erased) localData.RemoveCompletedLevel(groupID, level);
    const LevelTimes& merged = localData.completedLevels.at(groupID);
    // Two devices list the same levels in different orders. Were that a reason to write, each
    // would answer the other's write for ever.
    if (SameTimes(merged, ReadCloudTimes(storedText))) return std::nullopt;
    return WriteCloudTimes(merged);
  };
  // Also when the store is out of reach, for the sake of later writes.
  for (const std::string& level : erased) localData.RemoveCompletedLevel(groupID, level);
  store_->MergeString(kCompletedLevelsPrefix + groupID, unite);
}

void CloudManager::ForgetRecentSave(const std::set<std::string>& levelIDs) {
  const auto isForgotten = [&](std::string_view save) {
    return levelIDs.contains(ReadSaveHeader(save).levelName);
  };
  if (isForgotten(localData.recentlyPlayedLevelSave)) localData.RemoveRecentlyPlayedLevel();
  store_->MergeString(kRecentSaveKey,
                      [&](const std::optional<std::string>& stored) -> std::optional<std::string> {
                        if (!stored || !isForgotten(Trim(*stored))) return std::nullopt;
                        return "";
                      });
}

}  // namespace lanternfold
