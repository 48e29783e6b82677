#include <unistd.h>

#include <filesystem>
#include <thread>

#include "engine/scene/time.h"
#include "progress/formats/file_names.h"
#include "progress/formats/progress_file.h"
#include "progress/formats/stored_lines.h"
#include "progress/level_manager.h"
#include "support/debug_log.h"
#include "support/files.h"
#include "support/text.h"

// Work that waits for a lock that another program holds: tried again in later frames, until the
// quit's deadline, and then kept beside its file for the next start.
namespace lanternfold {
namespace {

// Long enough that a sync service that holds a lock for a moment never brings it up.
constexpr double kSecondsBeforeLongWait = 5;
constexpr auto kPauseBetweenTriesAtQuit = std::chrono::milliseconds(1);

std::string MessagesText(const std::set<std::string>& seen) {
  return Join(seen, "", [](const std::string& id) { return id + "\n"; });
}

// The file that a file kept by KeptPathFor goes into.
std::string TargetPathOf(const std::string& waitingPath) {
  const std::filesystem::path waiting(waitingPath);
  return (waiting.parent_path() / *TargetOfKeptName(waiting.filename().string())).string();
}

}  // namespace

std::chrono::steady_clock::time_point LevelManager::QuitDeadline() {
  if (!quitDeadline_) quitDeadline_ = std::chrono::steady_clock::now() + kPatienceAtQuit;
  return *quitDeadline_;
}

// Each file is tried in turn, again and again, so that one lock that stays held takes no more of
// the quit than all of them together. The puzzle's own save at quit comes after this, and waits
// for what is left of the deadline.
void LevelManager::OnApplicationQuit() {
  const auto deadline = QuitDeadline();
  files_.SetPatience(std::chrono::milliseconds(0));
  while (HasWaitingWork()) {
    TryWaitingWork();
    if (!HasWaitingWork() || std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kPauseBetweenTriesAtQuit);
  }
  files_.SetPatience(kPatienceAtQuit);
  files_.SetDeadline(deadline);
  isQuitting_ = true;
  KeepWhatWaits();
  RemoveEraseRecordOnceSaved();
}

bool LevelManager::HasWaitingWork() const {
  return progressFileWaits_ || messagesWait_ || settingsWait_ || !waitingSaves_.empty() ||
         !waitingRemovals_.empty() || !waitingFiles_.empty();
}

void LevelManager::TryWaitingWork() {
  if (progressFileWaits_ || messagesWait_) SaveData();
  WriteWaitingSaves();
  if (settingsWait_) SaveSettings();
  ApplyWaitingFiles();
}

void LevelManager::NoteLongWait() {
  if (!HasWaitingWork()) {
    waitingSince_.reset();
    return;
  }
  if (!waitingSince_) waitingSince_ = Time::Now();
  if (Time::Now() - *waitingSince_ < kSecondsBeforeLongWait) return;
  if (!waitingSaves_.empty() || !waitingRemovals_.empty()) {
    notices_.OnLongWait(SavedWork::Level);
  } else if (settingsWait_ && !progressFileWaits_ && !messagesWait_) {
    notices_.OnLongWait(SavedWork::Settings);
  } else {
    notices_.OnLongWait(SavedWork::Progress);
  }
}

void LevelManager::TakeInWaitingFiles(const std::string& folder) {
  for (const std::string& name : ListFiles(folder)) {
    if (TargetOfKeptName(name)) waitingFiles_.push_back(folder + "/" + name);
  }
  ApplyWaitingFiles();
}

void LevelManager::ApplyWaitingFiles() {
  bool isProgressWritten = false;
  std::erase_if(waitingFiles_, [&](const std::string& path) {
    if (!ApplyWaitingFile(path)) return false;
    const std::string target = TargetPathOf(path);
    isProgressWritten = isProgressWritten || target == savePath_ || target == saveMessages_;
    return true;
  });
  // Progress already read shows what a quit kept once it is taken in from the file again.
  if (isProgressWritten && loaded_) SaveData();
}

// Each kind of file is merged as a save of the copy that kept it would have been, against what
// that copy had last read there.
bool LevelManager::ApplyWaitingFile(const std::string& waitingPath) {
  const std::string path = TargetPathOf(waitingPath);
  const std::optional<std::string> text = files_.Read(waitingPath);
  const std::optional<WaitingParts> parts = ReadWaitingFile(text.value_or(""));
  if (!text || !parts) {
    DebugLog("not taking in ", waitingPath, ", which could not be read whole");
    return true;
  }
  const auto part = [&](std::string_view name) { return PartOf(*parts, name); };
  bool applied = false;
  SavedWork work = SavedWork::Level;
  if (path == savePath_) {
    work = SavedWork::Progress;
    applied = WriteKeptProgress(*parts);
  } else if (path == saveMessages_) {
    work = SavedWork::Progress;
    applied = files_.Update(path, [&](const std::optional<std::string>& onDisk) {
      std::set<std::string> seen;
      const std::string mine = part("mine");
      for (std::string_view id : StoredLines(mine)) seen.emplace(id);
      const std::string theirs = onDisk.value_or("");
      for (std::string_view id : StoredLines(theirs)) seen.emplace(id);
      return FileChange::Write(MessagesText(seen));
    });
  } else if (path == saveSettingsPath_) {
    work = SavedWork::Settings;
    applied = files_.Update(path, [&](const std::optional<std::string>& onDisk) {
      const StoredSettings mine = ReadSettingsFile(part("mine"));
      const StoredSettings theirs = ReadSettingsFile(onDisk.value_or(""));
      if (!parts->contains("beforeMine")) return FileChange::Write(WriteSettingsFile(mine));
      const SettingsMergeBase before{ReadSettingsFile(part("beforeMine")),
                                     ReadSettingsFile(part("beforeOnDisk")),
                                     ReadSettingsFile(part("beforeKept"))};
      return FileChange::Write(WriteSettingsFile(MergeSettings(mine, before, theirs)));
    });
  } else {
    const std::filesystem::path target(path);
    const bool isLevelSave = target.parent_path() == std::filesystem::path(basePath_) &&
                             target.extension() == ".txt" && IsSafeLevelId(target.stem().string());
    // Not this edition's, or not a file of this folder: left for whoever made it.
    if (!isLevelSave) return true;
    applied = ApplyToLevelSave(path, *parts);
  }
  if (applied) {
    if (!files_.Remove(waitingPath)) DebugLog("could not remove ", waitingPath);
    return true;
  }
  if (files_.LastFailure().problem == SaveProblem::Busy) return false;
  // It stays on disk for a later start.
  notices_.OnFailed(work, files_.LastFailure());
  return true;
}

// Progress that another run kept, `mine` beside what it had last read there, `before`, is merged
// as that run's own save would have been.
bool LevelManager::WriteKeptProgress(const WaitingParts& parts) {
  return files_.Update(savePath_, [&](const std::optional<std::string>& onDisk) {
    return FileChange::Write(WriteProgressFile(MergeProgress(
        ReadProgressFile(PartOf(parts, "mine")), ReadProgressFile(PartOf(parts, "before")),
        ReadProgressFile(onDisk.value_or("")))));
  });
}

void LevelManager::KeepWhatWaits() {
  if (!isQuitting_) return;
  if (progressFileWaits_) {
    KeepForNextStart(savePath_, {{"mine", WriteProgressFile({completedLevels_, hollowStarLevels_})},
                                 {"before", WriteProgressFile(progressOnDisk_)}});
  }
  if (messagesWait_) KeepForNextStart(saveMessages_, {{"mine", MessagesText(seenPopupMessages_)}});
  if (settingsWait_) {
    WaitingParts parts{{"mine", WriteSettingsFile(CurrentSettings())}};
    if (settingsAtLastSave_) {
      parts["beforeMine"] = WriteSettingsFile(settingsAtLastSave_->mine);
      parts["beforeOnDisk"] = WriteSettingsFile(settingsAtLastSave_->onDisk);
      parts["beforeKept"] = WriteSettingsFile(settingsAtLastSave_->kept);
    }
    KeepForNextStart(saveSettingsPath_, parts);
  }
  for (const auto& [levelID, waiting] : waitingSaves_) {
    if (const std::optional<WaitingParts> parts = PartsToKeep(waiting)) {
      KeepForNextStart(*SavePathOf(levelID), *parts);
    }
  }
  for (const auto& [levelID, seen] : waitingRemovals_) {
    WaitingParts parts{{"remove", ""}};
    if (seen) parts["ifStill"] = *seen;
    KeepForNextStart(*SavePathOf(levelID), parts);
  }
  // Those that earlier runs kept are still on disk, for the next start.
  for (const std::string& path : waitingFiles_) {
    notices_.OnKeptForNextStart(TargetPathOf(path), path);
  }
  progressFileWaits_ = messagesWait_ = settingsWait_ = false;
  waitingSaves_.clear();
  waitingRemovals_.clear();
  waitingFiles_.clear();
}

void LevelManager::KeepForNextStart(const std::string& path, const WaitingParts& parts) {
  const std::string keptIn = KeptPathFor(path, static_cast<int>(::getpid()));
  const bool isKept = WriteFileAtomically(keptIn, WriteWaitingFile(parts));
  notices_.OnKeptForNextStart(path, isKept ? keptIn : "");
}

}  // namespace lanternfold
