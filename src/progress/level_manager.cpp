#include "progress/level_manager.h"

#include "engine/platform.h"
#include "progress/cloud/cloud_manager.h"
#include "progress/formats/file_names.h"
#include "progress/formats/progress_file.h"
#include "progress/formats/stored_lines.h"
#include "services/game_manager.h"
#include "support/debug_log.h"
#include "support/files.h"
#include "support/numbers.h"
#include "support/text.h"

namespace lanternfold {

namespace {

// Only the moment between making a temporary file and locking it needs this; every live writer
// holds its lock.
constexpr std::chrono::seconds kQuietBeforeRemoval{60};

// The storage writes text files, and keeps beside them what waited for their locks at a quit and
// the records of erases.
bool IsWrittenByStorage(std::string_view fileName) {
  std::optional<std::string> target = TargetOfKeptName(fileName);
  if (!target) target = TargetOfKeptName(fileName, kErasingSuffix);
  return IsTextFileName(target ? *target : fileName);
}

bool IsBusy(const SaveFailure& failure) { return failure.problem == SaveProblem::Busy; }

}  // namespace

void LevelManager::OnCreated() {
  if (!ClaimInstance()) return;
  const GameID edition = GameManager::instance->gameID;
  basePath_ = Platform::Current().DataFolder();
  const auto pathOf = [&](EditionFile file) {
    const std::optional<std::string> name = EditionFileName(edition, file);
    return name ? basePath_ + "/" + *name : "";
  };
  savePath_ = pathOf(EditionFile::Progress);
  saveMessages_ = pathOf(EditionFile::Messages);
  saveSettingsPath_ = pathOf(EditionFile::Settings);
  if (!basePath_.empty()) RemoveLeftoverWrites(basePath_, kQuietBeforeRemoval, IsWrittenByStorage);
  if (EditionOf(edition).isMainGame) AddShippedPacks();
  // Before anything is read, so that it is read with what waited.
  if (!basePath_.empty()) TakeInWaitingFiles(basePath_);
  if (!basePath_.empty()) FinishCutShortErases();
}

void LevelManager::Update() {
  notices_.ShowWaitingNotice();
  RemoveEraseRecordOnceSaved();
  if (!HasWaitingWork()) {
    waitingSince_.reset();
    // A save that fails, and so may leave work or a notice waiting, wakes it.
    if (!notices_.HasWaitingNotice()) Rest();
    return;
  }
  // A lock that is still held costs this frame nothing.
  files_.SetPatience(std::chrono::milliseconds(0));
  TryWaitingWork();
  files_.SetPatience(kFramePatience);
  NoteLongWait();
}

void LevelManager::LoadData() {
  LoadProgress();
  const std::string messages = ReadOrCreate(saveMessages_);
  for (std::string_view id : StoredLines(messages)) seenPopupMessages_.emplace(id);
  DebugLog("loaded");
  loaded_ = true;
}

void LevelManager::LoadProgress() {
  completedLevels_.clear();
  progressOnDisk_ = ReadProgressFile(ReadOrCreate(savePath_));
  for (const auto& [levelID, seconds] : progressOnDisk_.times)
    UpdateCompletedLevel(levelID, seconds);
  hollowStarLevels_.insert(progressOnDisk_.markedForReplay.begin(),
                           progressOnDisk_.markedForReplay.end());
}

void LevelManager::SaveData() { SaveProgress({}); }

void LevelManager::SaveProgress(const std::function<void()>& change) {
  bool isChanged = !change;
  std::set<std::string> erasedElsewhere;
  const bool progressSaved = savePath_.empty() || files_.Update(savePath_, [&](const auto& onDisk) {
    const StoredProgress theirs = ReadProgressFile(onDisk.value_or(""));
    StoredProgress merged =
        MergeProgress({completedLevels_, hollowStarLevels_}, progressOnDisk_, theirs);
    for (const auto& [levelID, seconds] : completedLevels_) {
      if (!merged.times.contains(levelID)) erasedElsewhere.insert(levelID);
    }
    completedLevels_ = std::move(merged.times);
    hollowStarLevels_ = std::move(merged.markedForReplay);
    progressOnDisk_ = theirs;
    if (!std::exchange(isChanged, true)) change();
    return FileChange::Write(WriteProgressFile({completedLevels_, hollowStarLevels_}));
  });
  // A file that could not be read or locked is merged at the next save. The change holds anyway.
  if (!isChanged) change();
  if (savePath_.empty()) return;
  if (progressSaved) progressOnDisk_ = {completedLevels_, hollowStarLevels_};
  const SaveFailure progressFailure = files_.LastFailure();
  const bool messagesSaved = SaveMessages();
  progressFileWaits_ = !progressSaved && IsBusy(progressFailure);
  messagesWait_ = !messagesSaved && IsBusy(files_.LastFailure());
  // The keys may still hold what another copy on this folder erased, if it could not write them:
  // this copy takes the levels out too, or its cloud would bring them back.
  if (!erasedElsewhere.empty() && CloudManager::instance) {
    CloudManager::instance->ShareErasure(erasedElsewhere);
  }
  Wake();
  if (!progressSaved) {
    notices_.OnFailed(SavedWork::Progress, progressFailure);
  } else {
    Report(SavedWork::Progress, messagesSaved);
  }
  KeepWhatWaits();
}

// A message once seen stays seen, so the copies' sets are simply united.
bool LevelManager::SaveMessages() {
  return files_.Update(saveMessages_, [&](const auto& onDisk) {
    const std::string seen = onDisk.value_or("");
    for (std::string_view id : StoredLines(seen)) seenPopupMessages_.emplace(id);
    return FileChange::Write(
        Join(seenPopupMessages_, "", [](const std::string& id) { return id + "\n"; }));
  });
}

// Under the lock, so that a file that another copy is making at this moment is not replaced by an
// empty one. Files are renamed into place whole, so one whose lock another program holds, or whose
// lock cannot be made, as on a read-only disk, is read as it stands, and made later if it is
// missing.
std::string LevelManager::ReadOrCreate(const std::string& path) {
  if (path.empty()) return "";
  std::optional<std::string> text;
  bool isRead = false;
  const bool done = files_.Update(path, [&](const std::optional<std::string>& onDisk) {
    text = onDisk;
    isRead = true;
    return onDisk ? FileChange::Keep() : FileChange::Write("");
  });
  if (!done && !isRead && files_.LastFailure().problem != SaveProblem::Unreadable) {
    if (IsBusy(files_.LastFailure())) notices_.OnReadWithoutLock(path);
    text = files_.Read(path);
  }
  return text.value_or("");
}

bool LevelManager::Report(SavedWork work, bool saved) {
  Wake();
  if (saved) {
    notices_.OnSaved(work);
  } else {
    notices_.OnFailed(work, files_.LastFailure());
  }
  return saved;
}

void LevelManager::OnLevelWon(const std::string& levelID, int seconds,
                              const std::string& popupMessageID) {
  // After taking in the file, so that a replay mark that another copy set before this win goes.
  SaveProgress([&] {
    if (!popupMessageID.empty()) seenPopupMessages_.insert(popupMessageID);
    if (!IsLevelCompleted(levelID)) newLevelClearID_ = levelID;
    hollowStarLevels_.erase(levelID);
    UpdateCompletedLevel(levelID, seconds);
  });
  RemoveLevelSaveFile(levelID);
  LevelSelect::LAST_COMPLETED = levelID;

  const std::optional<std::string> group = GetLevelGroupID(levelID);
  if (CloudManager::instance && group) CloudManager::instance->ShareWin(*group, levelID, seconds);
}

void LevelManager::RemoveLevelProgress(const std::string& levelID) {
  SaveProgress([&] {
    completedLevels_.erase(levelID);
    hollowStarLevels_.erase(levelID);
  });
  RemoveLevelSaveFile(levelID);
}

void LevelManager::UpdateCompletedLevel(const std::string& levelID, int seconds) {
  KeepBestTime(completedLevels_, levelID, seconds);
}

bool LevelManager::IsLevelCompleted(std::string_view levelID) const {
  return completedLevels_.contains(levelID);
}

bool LevelManager::IsLevelMarkedReplay(const std::string& levelID) const {
  return hollowStarLevels_.contains(levelID);
}

int LevelManager::GetCompletionTime(std::string_view levelID) const {
  const int* seconds = completedLevels_.Find(levelID);
  return seconds ? *seconds : kUnknownTime;
}

std::string LevelManager::GetTimeAsString(int seconds) {
  return std::to_string(seconds / 60) + ":" + FormatPadded(seconds % 60, 2);
}

void LevelManager::AddHollowStars(const LevelSelect& ls) {
  for (const LevelInfo& level : ls.levels) {
    if (IsLevelCompleted(level.levelName)) AddHollowStar(level.levelName);
  }
}

void LevelManager::RemoveHollowStars(const LevelSelect& ls) {
  for (const LevelInfo& level : ls.levels) hollowStarLevels_.erase(level.levelName);
}

void LevelManager::RemoveSaveData(const LevelSelect& ls) {
  CloudManager* cloud = CloudManager::instance;
  for (const LevelInfo& level : ls.levels) {
    RemoveLevelSaveFile(level.levelName);
    completedLevels_.erase(level.levelName);
    if (!cloud) continue;
    cloud->localData.RemoveCompletedLevel(ls.levelSelectGroupID, level.levelName);
    if (level.levelName == LevelSelect::lastPlayed) cloud->ShareRecentSave("");
  }
}

}  // namespace lanternfold
