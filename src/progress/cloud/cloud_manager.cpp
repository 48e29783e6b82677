#include "progress/cloud/cloud_manager.h"

#include "engine/platform.h"
#include "engine/scene/scene.h"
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

}  // namespace

CloudManager::CloudManager()
    : CloudManager(
          std::make_unique<FolderCloudStore>(Platform::Current().DataFolder() + "/cloud")) {}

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
  const std::optional<std::string> group = GroupOfKey(key);
  if (!group && key != kRecentSaveKey) return;
  const std::string value =
      group ? localData.GetCompletedLevelsString(*group) : localData.recentlyPlayedLevelSave;
  store_->SetString(key, value);
  DebugLog("saving data to cloud: ", key, ", ", value);
}

void CloudManager::ShareWin(const std::string& groupID, const std::string& levelID, int seconds) {
  const std::string key = kCompletedLevelsPrefix + groupID;
  localData.AddCompletedLevel(groupID, levelID, seconds);
  localData.AddCompletedLevels(groupID, StoredValue(key));
  SaveDataToCloud(key);
  ShareRecentSave("");
}

void CloudManager::ShareRecentSave(std::string saveText) {
  localData.recentlyPlayedLevelSave = std::move(saveText);
  SaveDataToCloud(kRecentSaveKey);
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

// Two devices list the same levels in different orders. Were that a reason to write, each would
// answer the other's write for ever.
void CloudManager::MergeGroup(const std::string& groupID) {
  const std::string key = kCompletedLevelsPrefix + groupID;
  const std::string stored = StoredValue(key);
  localData.AddCompletedLevels(groupID, stored);
  const LevelTimes& merged = localData.completedLevels.at(groupID);
  if (!SameTimes(merged, ReadCloudTimes(stored))) store_->SetString(key, WriteCloudTimes(merged));
}

}  // namespace lanternfold
