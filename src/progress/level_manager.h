#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/service.h"
#include "progress/formats/level_save.h"
#include "progress/formats/level_times.h"
#include "progress/formats/progress_file.h"
#include "progress/formats/settings_file.h"
#include "progress/formats/waiting_file.h"
#include "progress/level_select.h"
#include "progress/pack_list.h"
#include "progress/player_files.h"
#include "progress/save_notices.h"
#include "services/settings_manager.h"

namespace lanternfold {

// The storage service: the player's progress, the settings file, the saves of levels in progress
// and the catalogue of packs (docs/save-files.md). Nothing here throws on a damaged or unwritable
// file; what is on disk then stays as it was, and the player is told that their work is not saved.
//
// Several copies of the game may run on one data folder. Each writes a file by merging it with
// what the others wrote there since it last looked, under the file's lock.
class LevelManager : public Service<LevelManager>, public SettingsStore {
 public:
  void OnCreated() override;
  void Start() override { LoadData(); }
  // Saves what waited for a lock that another program held.
  void Update() override;
  // Tries what waits until the quit's deadline, and keeps what is still locked out then beside
  // its file, for the next start of any copy to write. So does every save made later in the quit.
  void OnApplicationQuit() override;

  // However many files wait, the game waits at most this long for their locks when it quits.
  static constexpr std::chrono::seconds kPatienceAtQuit{2};
  // The one deadline of the quit, for the storage, the cloud and the puzzle's own save. It starts
  // when first asked for.
  std::chrono::steady_clock::time_point QuitDeadline();

  // The progress and messages files. Whoever changes progress calls SaveData, which also takes in
  // what other copies of the game have saved meanwhile. A level that this copy removed stays
  // removed, and so does one that another copy removed while it was unchanged here.
  void LoadData();
  void SaveData();
  void LoadSettings() override;
  void SaveSettings();
  // Whether the progress has been read.
  bool IsLoaded() const { return loaded_; }
  // The data folder, and the settings file in it (empty for an edition without files).
  const std::string& BasePath() const { return basePath_; }
  const std::string& SettingsPath() const { return saveSettingsPath_; }
  // Whether the last SaveData took in the progress file, rather than leaving that to a later
  // frame because another program held its lock.
  bool HasMergedProgress() const { return !progressFileWaits_; }

  // The best time of each completed level, and the completed levels that are marked for replay.
  const LevelTimes& CompletedLevels() const { return completedLevels_; }
  const std::set<std::string>& HollowStarLevels() const { return hollowStarLevels_; }
  const std::set<std::string>& SeenPopupMessages() const { return seenPopupMessages_; }
  // The last level won for the first time, until its stars have been shown rising.
  const std::string& NewLevelClearID() const { return newLevelClearID_; }
  void OnNewLevelClearShown() { newLevelClearID_.clear(); }

  // Records and saves a win. The level's opening message, when it has one, counts as seen.
  void OnLevelWon(const std::string& levelID, int seconds, const std::string& popupMessageID = {});
  // Keeps the better of the level's two times. Nothing is saved until SaveData.
  void UpdateCompletedLevel(const std::string& levelID, int seconds);
  // Forgets every level's star and best time here. The next SaveData removes them from the file
  // too, while they are as this copy last read them there.
  void ForgetCompletedLevels() { completedLevels_.clear(); }
  // Forgets the level's star, best time and game in progress, and saves.
  void RemoveLevelProgress(const std::string& levelID);
  bool IsLevelCompleted(std::string_view levelID) const;
  bool IsLevelMarkedReplay(const std::string& levelID) const;
  // -1 for a level that is not completed; 0 or -1 for one whose time is unknown.
  int GetCompletionTime(std::string_view levelID) const;
  // "1:15", "60:05".
  static std::string GetTimeAsString(int seconds);

  void AddHollowStar(const std::string& levelID) { hollowStarLevels_.insert(levelID); }
  void AddHollowStars(const LevelSelect& ls);
  void RemoveHollowStars(const LevelSelect& ls);
  // Erases the pack's saves and times. The caller then saves the data and the pack's cloud key.
  void RemoveSaveData(const LevelSelect& ls);
  // An erase of packs is recorded on disk before anything is removed, and the record goes once
  // every file that it changes has been written: a start that finds a record finishes that erase,
  // so one that was cut off is never left half done. Call BeginErase before the packs'
  // RemoveSaveData, and EndErase once the progress and the cloud have been saved.
  void BeginErase(const std::vector<const LevelSelect*>& packs);
  void EndErase();
  // The levels of erases that this start finished, whose saves the cloud forgets too.
  const std::set<std::string>& LevelsErasedAtStart() const { return erasedAtStart_; }

  // Writes the save of the board being played, as the play side made it, under its `levelName`;
  // the storage adds the timestamp. A save without progress is removed. A copy writes or removes
  // the save only for moves made on its board since it last read or wrote that save; without one,
  // what another copy or device saved or finished meanwhile stands. A save that holds new moves is
  // stamped later than the saves it continues or replaces, whatever the clock says, so that it
  // wins over them here and in the cloud.
  void SaveLevel(LevelSave save);
  // A fresh board of the level takes up its save: `restore` replays the save, or nothing when the
  // level has none, and gives back what the board then holds.
  void LoadLevel(std::string_view levelID,
                 const std::function<LevelSave(const std::optional<LevelSave>&)>& restore);
  // A fresh board of `board.levelName` starts afresh: notes what the level's save holds at this
  // moment.
  void OpenLevelAfresh(const LevelSave& board);
  bool DoesLevelHaveSaveFile(std::string_view levelID) const;
  // -1 without a save; the time is also -1 for a save that holds none.
  std::int64_t GetTimeStampSaveFile(std::string_view levelID);
  int GetElapsedTimeSaveFile(std::string_view levelID);
  std::string GetLevelSaveFileString(std::string_view levelID);
  // Stores a save from another device, unless the level's own is newer.
  void UpdateSaveFile(std::string_view saveFile);
  void RemoveLevelSaveFile(std::string_view levelID);

  // Moves the progress file and the level saves to `folder`, and reads the progress kept there in
  // place of this run's. The editor edition keeps them in the open project.
  void UseProjectFolder(const std::string& folder);

  // Adds a pack to the catalogue, numbering its levels and their titles. The Lanternfold edition
  // starts with the packs of the pack list, the others with none.
  LevelSelect& AddPack(LevelSelect pack);
  const std::vector<PackListGroup>& GetPackMenu() const { return packMenu_; }
  // Reads a packaged level of the pack CURRENT_LEVEL_SELECT_ID; throws when that fails.
  std::shared_ptr<PuzzleGrid> LoadPuzzle(std::string_view levelID);

  // For an unknown pack or level these give null, nothing, an empty list or -1.
  LevelSelect* GetLevelSelect(std::string_view levelSelectID);
  LevelSelect* GetLevelSelectContainingLevel(std::string_view levelID);
  std::vector<LevelSelect*> GetLevelSelects();
  const std::vector<LevelInfo>& GetLevelInfos(std::string_view levelSelectID);
  int GetNumLevels(std::string_view levelSelectID);
  int GetNumLevelsCompleted(std::string_view levelSelectID);
  std::vector<std::string> GetLevelSelectGroupIDs() const;
  std::optional<std::string> GetLevelGroupID(std::string_view levelID);
  // How many levels have each difficulty from 1 to 10; others are not counted.
  std::map<int, int> GetDifficultyMap(std::string_view levelSelectID);

 private:
  // The save of the level being played as this copy last read or wrote it (nothing when there was
  // none), and what the board held then. A board that started afresh beside a save is not that
  // save's board.
  struct KnownSave {
    std::string levelID;
    std::optional<std::string> text;
    LevelSave board;
    bool isBoardsSave = true;
  };

  void AddShippedPacks();
  // Takes in the progress file in place of what this copy holds.
  void LoadProgress();
  // Applies `change` to the progress after taking in the file's, and writes both files.
  void SaveProgress(const std::function<void()>& change);
  bool SaveMessages();
  StoredSettings CurrentSettings() const;
  std::string ReadOrCreate(const std::string& path);
  bool Report(SavedWork work, bool saved);
  // A level's save that found its lock held by another program, with what it was built on.
  struct WaitingSave {
    LevelSave save;
    LevelSave played;
    std::optional<KnownSave> known;
  };
  // Writes or removes the save as SaveLevel tells; one whose lock is held waits for a later frame.
  void WriteLevel(WaitingSave waiting, bool isRetry);
  void WriteWaitingSaves();
  // Removes the save unless it holds something other than `seen`, which it held when the removal
  // was asked; one whose lock is held waits for a later frame.
  void RemoveUnlessChanged(const std::string& levelID, const std::optional<std::string>& seen);
  // What a waiting save keeps for the next start; nothing when it would change nothing.
  std::optional<WaitingParts> PartsToKeep(const WaitingSave& waiting) const;

  bool HasWaitingWork() const;
  void TryWaitingWork();
  void NoteLongWait();
  // Takes in, or leaves for a later frame, what earlier runs kept in the folder at their quit.
  void TakeInWaitingFiles(const std::string& folder);
  void ApplyWaitingFiles();
  // True when the file is done with: written, or not one of this edition's.
  bool ApplyWaitingFile(const std::string& waitingPath);
  bool ApplyToLevelSave(const std::string& path, const WaitingParts& parts);
  bool WriteKeptProgress(const WaitingParts& parts);
  void KeepWhatWaits();
  void KeepForNextStart(const std::string& path, const WaitingParts& parts);
  // Finishes the erases whose records lie in the data folder, or leaves them for a later start.
  void FinishCutShortErases();
  bool FinishErase(const WaitingParts& record);
  void RemoveEraseRecordOnceSaved();
  // Nothing for an id that may not name a file.
  std::optional<std::string> SavePathOf(std::string_view levelID) const;
  std::optional<std::string> ReadSave(std::string_view levelID);
  // Notes what the save of the board's level holds now, beside the board as it is.
  void KnowSave(const LevelSave& board, std::optional<std::string> text, bool isBoardsSave);

  LevelTimes completedLevels_;
  std::set<std::string> hollowStarLevels_;
  std::set<std::string> seenPopupMessages_;
  std::string newLevelClearID_;
  bool loaded_ = false;
  // The edition's three files in the data folder.
  std::string basePath_;
  std::string savePath_;
  std::string saveMessages_;
  std::string saveSettingsPath_;

  PlayerFiles files_;
  SaveNotices notices_{[this] { Wake(); }};
  // The progress file as this copy last read or wrote it, to tell what the other copies changed.
  StoredProgress progressOnDisk_;
  // The settings as this copy held them and as the file held them, when this copy last read or
  // wrote it; nothing while the file has not been read.
  std::optional<SettingsMergeBase> settingsAtLastSave_;
  std::optional<KnownSave> knownSave_;
  // Work that found its file's lock held by another program, and is tried again in later frames.
  bool progressFileWaits_ = false;
  bool messagesWait_ = false;
  bool settingsWait_ = false;
  std::map<std::string, WaitingSave, std::less<>> waitingSaves_;  // By level.
  // Removals by level, with what the save held when each was asked.
  std::map<std::string, std::optional<std::string>, std::less<>> waitingRemovals_;
  // Files kept by earlier runs whose lock is held.
  std::vector<std::string> waitingFiles_;
  // The record of this copy's erase, while what it changes waits to be written.
  std::optional<std::string> eraseRecord_;
  std::set<std::string> erasedAtStart_;
  // The frame time at which the work now waiting began to wait.
  std::optional<double> waitingSince_;
  std::optional<std::chrono::steady_clock::time_point> quitDeadline_;
  bool isQuitting_ = false;
  std::deque<LevelSelect> packs_;
  std::vector<PackListGroup> packMenu_;
};

}  // namespace lanternfold
