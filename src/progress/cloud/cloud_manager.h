#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/service.h"
#include "progress/cloud/cloud_data.h"
#include "progress/cloud/cloud_store.h"

namespace lanternfold {

// Mirrors best times and the save of the level played last to a cloud store. It merges rather than
// overwrites: the better time wins, and a save travels only when it is not older. Without this
// service every cloud step is skipped.
class CloudManager : public Service<CloudManager>, public CloudStore::Listener {
 public:
  static constexpr char kCompletedLevelsPrefix[] = "completed_levels_";  // Then a group id.
  static constexpr char kRecentSaveKey[] = "recently_played_level_save";

  CloudData localData;
  bool hasSynced = false;

  // By default the store is the folder "cloud" in the data folder.
  CloudManager();
  explicit CloudManager(std::unique_ptr<CloudStore> store) : store_(std::move(store)) {}

  // Overwrites one of the two kinds of key with what `localData` holds; other keys are ignored.
  void SaveDataToCloud(const std::string& key);
  // Adds a win to the group's key, keeping what other devices have put there.
  void ShareWin(const std::string& groupID, const std::string& levelID, int seconds);
  // An empty text says that there is no level to continue.
  void ShareRecentSave(std::string saveText);

  void InitializeLocalData() { localData.InitializeLocalData(); }
  void CallOnCloudSyncListeners();

  void OnSynchronizeComplete(bool success) override;
  void OnSavedDataChange(const std::string& reason, const std::vector<std::string>& keys) override;
  void OnUserChange(const std::string& user) override;

  void Start() override { StartRoutine(SynchronizeOnceLoaded()); }
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { OnApplicationPause(true); }

 private:
  Routine SynchronizeOnceLoaded();
  void RequestSynchronization();
  std::string StoredValue(const std::string& key);
  void MergeGroup(const std::string& groupID);

  std::unique_ptr<CloudStore> store_;
  bool hasLocalData_ = false;
};

}  // namespace lanternfold
