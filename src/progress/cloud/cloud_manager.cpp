#include "progress/cloud/cloud_manager.h"

#include "engine/scene/scene.h"
#include "progress/cloud/cloud_link.h"
#include "progress/cloud/folder_cloud_store.h"
#include "progress/cloud/on_cloud_sync.h"
#include "progress/formats/file_names.h"
#include "progress/formats/level_save.h"
#include "progress/level_manager.h"
#include "services/game_manager.h"
#include "support/debug_log.h"
#include "support/files.h"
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

constexpr int kLongestNewTime = 72 * 60 * 60;

// How often a merge that found the store busy is tried again.
constexpr double kSecondsBetweenTries = 0.25;

}  // namespace

CloudManager::CloudManager()
    : CloudManager(std::make_unique<FolderCloudStore>(cloud_link::Path())) {
  cloud_link::ReportIfDangling();
}

// Before the storage starts, which makes a missing progress file, empty.
void CloudManager::OnCreated() {
  if (!ClaimInstance() || !LevelManager::instance) return;
  const std::optional<std::string> progress =
      EditionFileName(GameManager::instance->gameID, EditionFile::Progress);
  progressWasMissing_ =
      progress && !PathExists(LevelManager::instance->BasePath() + "/" + *progress);
}

Routine CloudManager::SynchronizeOnceLoaded() {
  co_await Wait::Until([] { return LevelManager::instance && LevelManager::instance->IsLoaded(); });
  std::vector<std::string> keys{kRecentSaveKey};
  for (const std::string& group : LevelManager::instance->GetLevelSelectGroupIDs())
    keys.push_back(kCompletedLevelsPrefix + group);
  store_->WatchKeys(keys);
  LoadSeenKeys();
  // An erase that the last run could not finish leaves the store's save of its levels behind.
  const std::set<std::string>& erased = LevelManager::instance->LevelsErasedAtStart();
  waitingForgotten_.insert(erased.begin(), erased.end());
  InitializeLocalData();
  hasLocalData_ = true;
  RequestSynchronization();
  DebugLog("Syncing");
}

void CloudManager::Update() {
  storeWasBusy_ = false;
  if (!hasLocalData_) return Rest();
  if (IsWaiting() && Time::Now() >= nextTry_) {
    nextTry_ = Time::Now() + kSecondsBetweenTries;
    TryWaitingMerges();
  }
  store_->DeliverEvents(Time::Now(), *this);
  RestUntilDue();
}

// Until the store's next look and the next try of what waits, unless the store was found busy in
// this frame: the next frame forgets that. Whatever finds it busy or asks for a synchronization
// wakes the service.
void CloudManager::RestUntilDue() {
  const std::optional<double> nextLook = store_->NextDelivery();
  if (!nextLook || storeWasBusy_) return;
  Rest();
  WakeAt(IsWaiting() ? std::min(*nextLook, nextTry_) : *nextLook);
}

void CloudManager::NoteBusyStore() {
  storeWasBusy_ = true;
  Wake();
}

void CloudManager::OnApplicationQuit() {
  OnApplicationPause(true);
  // The quit's one deadline, shared with the storage, after which nothing is tried again.
  const auto deadline = LevelManager::instance
                            ? LevelManager::instance->QuitDeadline()
                            : std::chrono::steady_clock::now() + LevelManager::kPatienceAtQuit;
  while (IsWaiting() && std::chrono::steady_clock::now() < deadline) {
    storeWasBusy_ = false;
    TryWaitingMerges();
  }
}

bool CloudManager::IsWaiting() const {
  return !waitingGroups_.empty() || !waitingForgotten_.empty() || recentSaveWaits_ || seenWaits_;
}

void CloudManager::TryWaitingMerges() {
  bool merged = false;
  while (!waitingGroups_.empty() && !storeWasBusy_) {
    const auto [group, erased] = *waitingGroups_.begin();
    merged = MergeGroup(group, erased) == CloudStore::Outcome::Done || merged;
  }
  if (recentSaveWaits_ && !storeWasBusy_) SaveDataToCloud(kRecentSaveKey);
  if (!waitingForgotten_.empty() && !storeWasBusy_) ForgetRecentSave(std::set(waitingForgotten_));
  if (merged) {
    localData.PushDataToGame();
    TakeInHeldLevels();
    CallOnCloudSyncListeners();
  }
  if (merged || seenWaits_) SaveSeenKeys();
}

void CloudManager::OnApplicationPause(bool paused) {
  // Coming back is also the moment to make up for a first synchronisation that failed.
  if (paused ? hasSynced : hasLocalData_) RequestSynchronization();
}

void CloudManager::RequestSynchronization() {
  if (store_->IsAvailable()) store_->Synchronize();
  Wake();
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
    const CloudStore::Outcome outcome =
        store_->MergeString(key, [&](const std::optional<std::string>& stored) {
          const bool storedIsNewer = stored && localData.GetRecentlyPlayedTimestamp() <
                                                   ReadSaveHeader(Trim(*stored)).timestamp;
          return storedIsNewer ? std::nullopt : std::optional(localData.recentlyPlayedLevelSave);
        });
    recentSaveWaits_ = outcome == CloudStore::Outcome::Busy;
    if (recentSaveWaits_) NoteBusyStore();
  }
}

void CloudManager::ShareWin(const std::string& groupID, const std::string& levelID, int seconds) {
  localData.AddCompletedLevel(groupID, levelID, seconds);
  MergeGroup(groupID);
  ForgetRecentSave({levelID});
}

void CloudManager::ShareRecentSave(std::string saveText) {
  // A level played again since it was won or erased has a save to share after all.
  if (!saveText.empty()) waitingForgotten_.erase(ReadSaveHeader(saveText).levelName);
  localData.recentlyPlayedLevelSave = std::move(saveText);
  SaveDataToCloud(kRecentSaveKey);
}

void CloudManager::ErasePackProgress(const LevelSelect& pack) {
  DebugLog("erasing from the cloud: ", pack.levelSelectID);
  std::set<std::string> levels;
  for (const LevelInfo& level : pack.levels) levels.insert(level.levelName);
  MergeGroup(pack.levelSelectGroupID, levels);
  ForgetRecentSave(levels);
}

void CloudManager::ShareErasure(const std::set<std::string>& levelIDs) {
  DebugLog("erasing from the cloud what another copy erased");
  std::map<std::string, std::set<std::string>> byGroup;
  for (const std::string& level : levelIDs) {
    const std::optional<std::string> group = LevelManager::instance->GetLevelGroupID(level);
    if (group) byGroup[*group].insert(level);
  }
  for (const auto& [group, levels] : byGroup) MergeGroup(group, levels);
  ForgetRecentSave(levelIDs);
}

void CloudManager::OverwriteCompletedLevels() {
  InitializeLocalData();
  for (const std::string& group : LevelManager::instance->GetLevelSelectGroupIDs()) {
    const std::string value = localData.GetCompletedLevelsString(group);
    const CloudStore::Outcome outcome = store_->MergeString(
        kCompletedLevelsPrefix + group,
        [&](const std::optional<std::string>& stored) -> std::optional<std::string> {
          if (!stored && value.empty()) return std::nullopt;
          return value;
        });
    if (outcome == CloudStore::Outcome::Done) {
      keysSeen_[group] = localData.completedLevels[group];
      erasing_.erase(group);
    } else if (outcome == CloudStore::Outcome::Busy) {
      // Merged later as an erasure of every level that the local progress does not hold.
      std::set<std::string>& erased = waitingGroups_[group];
      for (const std::string& level : LevelsOfGroup(group)) {
        if (!localData.completedLevels[group].contains(level)) erased.insert(level);
      }
      erasing_[group].insert(erased.begin(), erased.end());
      NoteBusyStore();
    }
  }
  SaveSeenKeys();
}

void CloudManager::CallOnCloudSyncListeners() { Broadcast(&IOnCloudSync::OnCloudSync); }

void CloudManager::OnSynchronizeComplete(bool success) {
  DebugLog("*** OnSynchronizeComplete: ", FormatBool(success));
  if (!success) return;
  hasSynced = true;
  for (const std::string& group : LevelManager::instance->GetLevelSelectGroupIDs())
    MergeGroup(group);
  const std::string stored = StoredValue(kRecentSaveKey);
  if (!stored.empty() && !IsForgotten(stored) &&
      localData.GetRecentlyPlayedTimestamp() < ReadSaveHeader(stored).timestamp) {
    localData.recentlyPlayedLevelSave = stored;
  }
  localData.PushDataToGame();
  TakeInHeldLevels();
  SaveSeenKeys();
  CallOnCloudSyncListeners();
}

void CloudManager::OnSavedDataChange(const std::string& reason,
                                     const std::vector<std::string>& keys) {
  DebugLog("*** OnSaveDataChange: ", reason);
  for (const std::string& key : keys) {
    if (const std::optional<std::string> group = GroupOfKey(key)) MergeGroup(*group);
    if (key != kRecentSaveKey) continue;
    const std::string stored = StoredValue(key);
    if (!IsForgotten(stored)) localData.recentlyPlayedLevelSave = stored;
  }
  localData.PushDataToGame();
  TakeInHeldLevels();
  SaveSeenKeys();
  CallOnCloudSyncListeners();
}

void CloudManager::OnUserChange(const std::string& user) { DebugLog("*** OnUserChange: ", user); }

std::string CloudManager::StoredValue(const std::string& key) {
  return std::string(Trim(store_->GetString(key).value_or("")));
}

CloudStore::Outcome CloudManager::MergeGroup(const std::string& groupID,
                                             const std::set<std::string>& erased) {
  // Also when the store is out of reach, for the sake of later writes.
  for (const std::string& level : erased) localData.RemoveCompletedLevel(groupID, level);
  if (!erased.empty()) erasing_[groupID].insert(erased.begin(), erased.end());
  localData.completedLevels[groupID];
  const auto wait = [&] {
    waitingGroups_[groupID].insert(erased.begin(), erased.end());
    NoteBusyStore();
    return CloudStore::Outcome::Busy;
  };
  if (storeWasBusy_) return wait();

  const std::set<std::string> ownLevels = LevelsOfGroup(groupID);
  std::optional<LevelTimes> storedTimes;
  const auto merge = [&](const std::optional<std::string>& stored) -> std::optional<std::string> {
    LevelTimes theirs;
    LevelTimes others;
    for (const auto& [level, seconds] : ReadCloudTimes(Trim(stored.value_or(""))))
      (ownLevels.contains(level) ? theirs : others).Add(level, seconds);
    const LevelTimes* seen = keysSeen_.contains(groupID) ? &keysSeen_.at(groupID) : nullptr;
    LevelTimes merged =
        MergeTimes(localData.completedLevels.at(groupID), seen ? *seen : LevelTimes{}, theirs,
                   {.keepsBetterTime = true, .longestNewTime = kLongestNewTime});
    for (const std::string& level : erased) merged.erase(level);
    localData.completedLevels.at(groupID) = merged;
    LevelTimes written = std::move(merged);
    for (const auto& [level, seconds] : others) written.Add(level, seconds);
    for (const auto& [level, seconds] : theirs) others.Add(level, seconds);
    storedTimes = std::move(theirs);
    // Two devices list the same levels in different orders. Were that a reason to write, each
    // would answer the other's write for ever.
    if (SameTimes(written, others)) return std::nullopt;
    return WriteCloudTimes(written);
  };
  const CloudStore::Outcome outcome = store_->MergeString(kCompletedLevelsPrefix + groupID, merge);
  if (outcome == CloudStore::Outcome::Busy) return wait();
  waitingGroups_.erase(groupID);
  // A write that failed leaves the key as it was read.
  if (storedTimes) {
    keysSeen_[groupID] =
        outcome == CloudStore::Outcome::Done ? localData.completedLevels.at(groupID) : *storedTimes;
    if (outcome == CloudStore::Outcome::Done) erasing_.erase(groupID);
    SaveSeenKeys();
  }
  return outcome;
}

std::set<std::string> CloudManager::LevelsOfGroup(const std::string& groupID) const {
  std::set<std::string> levels;
  for (const LevelSelect* pack : LevelManager::instance->GetLevelSelects()) {
    if (pack->levelSelectGroupID != groupID) continue;
    for (const LevelInfo& level : pack->levels) levels.insert(level.levelName);
  }
  return levels;
}

void CloudManager::LoadSeenKeys() {
  const LevelManager& manager = *LevelManager::instance;
  const GameID edition = GameManager::instance->gameID;
  const std::optional<std::string> name = EditionFileName(edition, EditionFile::CloudSeen);
  const std::optional<std::string> progress = EditionFileName(edition, EditionFile::Progress);
  if (!name || !progress || manager.BasePath().empty()) return;
  // A progress file that was missing or could not be read holds no erasure: it was lost, or holds
  // levels that this run cannot see. The keys are then merged as by a device that never saw them,
  // and what they held is left on disk for a run that can read the progress.
  const std::string progressPath = manager.BasePath() + "/" + *progress;
  if (progressWasMissing_ || !ReadWholeFile(progressPath)) return;
  seenPath_ = manager.BasePath() + "/" + *name;
  const std::string seenText = seenFile_.Read(seenPath_).value_or("");
  seenOnDisk_ = ReadSeenKeys(seenText);
  forgottenOnDisk_ = ReadForgottenSaves(seenText);
  waitingForgotten_.insert(forgottenOnDisk_.begin(), forgottenOnDisk_.end());
  for (const auto& [group, times] : seenOnDisk_) {
    keysSeen_[group] = times;
    // Seen in the key and gone from the progress: erased here, maybe before the key was written.
    for (const auto& [level, seconds] : times) {
      if (!manager.IsLevelCompleted(level)) erasing_[group].insert(level);
    }
  }
}

void CloudManager::SaveSeenKeys() {
  if (seenPath_.empty()) return;
  const LevelManager& manager = *LevelManager::instance;
  SeenKeys seen;
  if (manager.HasMergedProgress()) {
    for (const auto& [group, times] : keysSeen_) {
      for (const auto& [level, seconds] : times) {
        if (manager.IsLevelCompleted(level)) seen[group].Add(level, seconds);
      }
    }
  } else {
    seen = seenOnDisk_;
  }
  for (const auto& [group, levels] : erasing_) {
    const auto keySeen = keysSeen_.find(group);
    if (keySeen == keysSeen_.end()) continue;
    for (const std::string& level : levels) {
      if (const int* seconds = keySeen->second.Find(level)) seen[group].Add(level, *seconds);
    }
  }
  const std::string text = WriteSeenKeys(seen) + WriteForgottenSaves(waitingForgotten_);
  if (!seenWaits_ && text == WriteSeenKeys(seenOnDisk_) + WriteForgottenSaves(forgottenOnDisk_)) {
    return;
  }
  const bool saved = seenFile_.Update(seenPath_, [&](const std::optional<std::string>& onDisk) {
    return onDisk == text ? FileChange::Keep() : FileChange::Write(text);
  });
  if (saved) {
    seenOnDisk_ = std::move(seen);
    forgottenOnDisk_ = waitingForgotten_;
  }
  seenWaits_ = !saved && seenFile_.LastFailure().problem == SaveProblem::Busy;
  if (seenWaits_) Wake();
}

void CloudManager::TakeInHeldLevels() {
  LevelManager& manager = *LevelManager::instance;
  // Until the progress file has been taken in, what this copy holds may be what another copy on
  // this device has erased since.
  if (!manager.HasMergedProgress()) return;
  for (const std::string& group : manager.GetLevelSelectGroupIDs()) {
    LevelTimes& times = localData.completedLevels[group];
    bool isTakenIn = false;
    for (const std::string& level : LevelsOfGroup(group)) {
      const int* seconds = manager.CompletedLevels().Find(level);
      if (seconds && times.Add(level, *seconds)) isTakenIn = true;
    }
    if (isTakenIn) MergeGroup(group);
  }
}

void CloudManager::ForgetRecentSave(const std::set<std::string>& levelIDs) {
  const auto isForgotten = [&](std::string_view save) {
    return levelIDs.contains(ReadSaveHeader(save).levelName);
  };
  if (isForgotten(localData.recentlyPlayedLevelSave)) localData.RemoveRecentlyPlayedLevel();
  const CloudStore::Outcome outcome = store_->MergeString(
      kRecentSaveKey, [&](const std::optional<std::string>& stored) -> std::optional<std::string> {
        if (!stored || !isForgotten(Trim(*stored))) return std::nullopt;
        return "";
      });
  if (outcome == CloudStore::Outcome::Busy) {
    waitingForgotten_.insert(levelIDs.begin(), levelIDs.end());
    NoteBusyStore();
  } else {
    for (const std::string& level : levelIDs) waitingForgotten_.erase(level);
  }
  if (waitingForgotten_ != forgottenOnDisk_) SaveSeenKeys();
}

bool CloudManager::IsForgotten(std::string_view save) const {
  return waitingForgotten_.contains(ReadSaveHeader(save).levelName);
}

}  // namespace lanternfold
