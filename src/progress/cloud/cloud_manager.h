#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/service.h"
#include "progress/cloud/cloud_data.h"
#include "progress/cloud/cloud_store.h"
#include "progress/formats/cloud_seen.h"
#include "progress/player_files.h"

namespace lanternfold {

struct LevelSelect;

// Mirrors best times and the save of the level played last to a cloud store. It merges rather than
// overwrites: the better time wins, and a save travels only when it is not older. Every write
// merges with what the store holds at that moment, so a key written elsewhere since the last look
// loses nothing. A key is merged three ways, against what this copy last saw in it, so that a
// level that another copy on this device erased stays erased. What was seen is kept on disk, so
// that an erasure whose key was not written before the game stopped still counts after a restart.
// Without this service every cloud step is skipped.
class CloudManager : public Service<CloudManager>, public CloudStore::Listener {
 public:
  static constexpr char kCompletedLevelsPrefix[] = "completed_levels_";  // Then a group id.
  static constexpr char kRecentSaveKey[] = "recently_played_level_save";

  CloudData localData;
  bool hasSynced = false;

  // By default the store is the folder "cloud" in the data folder.
  CloudManager();
  explicit CloudManager(std::unique_ptr<CloudStore> store) : store_(std::move(store)) {}

  // Writes one of the two kinds of key from `localData`, merged with what the store holds; other
  // keys are ignored.
  void SaveDataToCloud(const std::string& key);
  // Adds a win to the group's key, keeping what other devices have put there.
  void ShareWin(const std::string& groupID, const std::string& levelID, int seconds);
  // Stores the save unless the store's is newer. An empty text says that the level played last
  // (LevelSelect::lastPlayed) has no save any more, which clears the store's save of that level.
  void ShareRecentSave(std::string saveText);

  // Takes the pack's times and the save of any of its levels out of the store as well, keeping
  // the other packs' times of its group.
  void ErasePackProgress(const LevelSelect& pack);
  // The same for levels of any packs, which another copy on this data folder erased.
  void ShareErasure(const std::set<std::string>& levelIDs);
  // Makes every group's key hold exactly the local times, dropping whatever else it held.
  void OverwriteCompletedLevels();

  void InitializeLocalData() { localData.InitializeLocalData(); }
  void CallOnCloudSyncListeners();

  void OnSynchronizeComplete(bool success) override;
  void OnSavedDataChange(const std::string& reason, const std::vector<std::string>& keys) override;
  void OnUserChange(const std::string& user) override;

  void OnCreated() override;
  void Start() override { StartRoutine(SynchronizeOnceLoaded()); }
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  Routine SynchronizeOnceLoaded();
  void RequestSynchronization();
  std::string StoredValue(const std::string& key);
  // Takes into `localData` what others changed in the group's key since this copy last saw it,
  // leaving out the levels `erased`, and writes the key when its times differ. Only the levels of
  // the group's packs are taken in; the key keeps the others as they are. A busy store leaves the
  // merge to a later frame.
  CloudStore::Outcome MergeGroup(const std::string& groupID,
                                 const std::set<std::string>& erased = {});
  std::set<std::string> LevelsOfGroup(const std::string& groupID) const;
  void LoadSeenKeys();
  // Writes what the keys held when this copy last read or wrote them, but only the levels that the
  // progress file holds too, and those erased here that a key may still hold: a level that the
  // file lacks and that was seen in a key counts as erased on this device at the next start. While
  // the progress waits for its lock the file is left as it is.
  void SaveSeenKeys();
  // A level that this device's progress still holds goes back into the snapshot, and so into the
  // key: a merge took it out because another device erased it, which does not reach this one.
  void TakeInHeldLevels();
  void TryWaitingMerges();
  void RestUntilDue();
  void NoteBusyStore();
  bool IsWaiting() const;
  // Clears the store's save, and the local copy, when it is of one of these levels.
  void ForgetRecentSave(const std::set<std::string>& levelIDs);
  // Whether a save of the store is of a level whose save it is to forget.
  bool IsForgotten(std::string_view save) const;

  std::unique_ptr<CloudStore> store_;
  bool hasLocalData_ = false;
  // The times of each group's levels in its key, as this copy last read or wrote them.
  std::map<std::string, LevelTimes> keysSeen_;
  // Levels that this device erased and that the group's key may still hold.
  std::map<std::string, std::set<std::string>> erasing_;
  std::string seenPath_;
  PlayerFiles seenFile_;
  SeenKeys seenOnDisk_;
  std::set<std::string> forgottenOnDisk_;
  bool seenWaits_ = false;           // For the lock of its file, which another program held.
  bool progressWasMissing_ = false;  // When the game started.
  // What waits for the store's lock, which another program held.
  std::map<std::string, std::set<std::string>> waitingGroups_;  // With the levels erased.
  // Kept in the file of what the keys held, so that a later start forgets them too.
  std::set<std::string> waitingForgotten_;
  bool recentSaveWaits_ = false;
  bool storeWasBusy_ = false;  // In this frame, so the rest of its merges wait without trying.
  double nextTry_ = 0;
};

}  // namespace lanternfold
