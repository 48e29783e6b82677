#include <algorithm>

#include "engine/platform.h"
#include "progress/cloud/cloud_manager.h"
#include "progress/formats/file_names.h"
#include "progress/level_manager.h"
#include "support/debug_log.h"
#include "support/files.h"
#include "support/text.h"

namespace lanternfold {
namespace {

// A save with new moves is stamped after the save that its board was built on and the one it
// replaces, so that wherever they meet it wins over them, even where a clock runs ahead.
std::int64_t StampAfter(std::int64_t now, const std::optional<std::string>& builtOn,
                        const std::optional<std::string>& replaced) {
  std::int64_t stamp = now;
  for (const std::optional<std::string>* earlier : {&builtOn, &replaced}) {
    if (*earlier) stamp = std::max(stamp, ReadSaveHeader(**earlier).timestamp + 1);
  }
  return stamp;
}

// What the player has done on the board, without what changes by itself.
LevelSave BoardOf(LevelSave save) {
  save.levelName.clear();
  save.timestamp = 0;
  save.elapsedSeconds = 0;
  return save;
}

}  // namespace

void LevelManager::SaveLevel(LevelSave save) {
  if (!SavePathOf(save.levelName)) {
    DebugLog("a level named \"", save.levelName, "\" cannot be saved");
    return;
  }
  const std::string levelID = save.levelName;
  LevelSave played = BoardOf(save);
  std::optional<KnownSave> known;
  if (knownSave_ && knownSave_->levelID == levelID) known = knownSave_;
  // This board holds all that a save of it still waiting for its lock would have written, and
  // replaces a removal that waits.
  waitingSaves_.erase(levelID);
  waitingRemovals_.erase(levelID);
  WriteLevel({std::move(save), std::move(played), std::move(known)}, false);
  // A save from another device may have taken this place since the level began.
  LevelSelect::lastPlayed = levelID;
  SaveSettings();
}

void LevelManager::WriteLevel(WaitingSave waiting, bool isRetry) {
  LevelSave& save = waiting.save;
  const std::string levelID = save.levelName;
  const std::string path = *SavePathOf(levelID);
  const std::int64_t now = SaveTimestamp(Platform::Current().UnixTime());
  DebugLog("saving level at: ", now);
  const KnownSave* known = waiting.known ? &*waiting.known : nullptr;
  // Without a note of what this copy saw, as for a board that no scene opened, every save counts.
  const bool hasMoved = !known || waiting.played != known->board;

  // A board that is blank only because its save could not be read must not replace it.
  if (files_.WasUnreadable(path)) {
    if (save.HasProgress()) {
      notices_.OnFailed(SavedWork::Level, {SaveProblem::Unreadable, path, "it could not be read"});
      Wake();
    }
    return;
  }
  std::optional<std::string> shared;
  bool isDecided = false;
  bool isWritten = false;
  const bool saved = files_.Update(path, [&](const std::optional<std::string>& onDisk) {
    isDecided = true;
    // Another copy or device has saved or finished the level since this copy last looked, and
    // this board holds nothing new: theirs stands.
    if (!hasMoved && (onDisk != known->text || !known->isBoardsSave)) {
      shared = onDisk;
      return FileChange::Keep();
    }
    isWritten = true;
    if (!save.HasProgress()) return FileChange::Remove();
    // A board on which only the clock has run keeps the stamp of the moves it holds.
    save.timestamp = hasMoved || !known->text
                         ? StampAfter(now, known ? known->text : std::nullopt, onDisk)
                         : ReadSaveHeader(*known->text).timestamp;
    shared = WriteLevelSave(save);
    return FileChange::Write(*shared);
  });
  // A copy that has moved on to another level since keeps its note of that one.
  const bool isKnownHere = !isRetry || !knownSave_ || knownSave_->levelID == levelID;
  if (saved && isWritten && isKnownHere) knownSave_ = KnownSave{levelID, shared, waiting.played};
  const SaveFailure failure = files_.LastFailure();
  if (!saved && !isDecided && failure.problem == SaveProblem::Busy) {
    waitingSaves_.insert_or_assign(levelID, std::move(waiting));
  }
  Report(SavedWork::Level, saved);

  // What the file holds is unknown until it could be read, so the store keeps what it has. A
  // later save of another level has taken the store's place.
  const bool isLastPlayed = !isRetry || levelID == LevelSelect::lastPlayed;
  if (CloudManager::instance && isDecided && isLastPlayed) {
    CloudManager::instance->ShareRecentSave(std::string(Trim(shared.value_or(""))));
  }
  KeepWhatWaits();
}

// The same decision as WriteLevel's, made later against a file that may have changed meanwhile.
// A save with new moves is written unless the one it meets is newer; anything else only while the
// file holds what the board was built on, so that what another copy saved or removed since stands.
std::optional<WaitingParts> LevelManager::PartsToKeep(const WaitingSave& waiting) const {
  const KnownSave* known = waiting.known ? &*waiting.known : nullptr;
  const bool hasMoved = !known || waiting.played != known->board;
  WaitingParts parts;
  if (known && (!hasMoved || !waiting.save.HasProgress())) {
    if (!hasMoved && !known->isBoardsSave) return std::nullopt;
    if (known->text) {
      parts["ifStill"] = *known->text;
    } else {
      parts["ifMissing"] = "";
    }
  }
  if (!waiting.save.HasProgress()) {
    if (parts.contains("ifMissing")) return std::nullopt;  // Nothing to remove.
    parts["remove"] = "";
    return parts;
  }
  LevelSave save = waiting.save;
  const std::int64_t now = SaveTimestamp(Platform::Current().UnixTime());
  save.timestamp = hasMoved || !known->text
                       ? StampAfter(now, known ? known->text : std::nullopt, std::nullopt)
                       : ReadSaveHeader(*known->text).timestamp;
  parts["write"] = WriteLevelSave(save);
  return parts;
}

bool LevelManager::ApplyToLevelSave(const std::string& path, const WaitingParts& parts) {
  const auto write = parts.find("write");
  if (write == parts.end() && !parts.contains("remove")) return true;
  const auto still = parts.find("ifStill");
  return files_.Update(path, [&](const std::optional<std::string>& onDisk) {
    if (still != parts.end() && onDisk != still->second) return FileChange::Keep();
    if (parts.contains("ifMissing") && onDisk) return FileChange::Keep();
    if (write == parts.end()) return FileChange::Remove();
    const bool isConditional = still != parts.end() || parts.contains("ifMissing");
    if (!isConditional && onDisk &&
        ReadSaveHeader(*onDisk).timestamp > ReadSaveHeader(write->second).timestamp) {
      return FileChange::Keep();
    }
    return FileChange::Write(write->second);
  });
}

void LevelManager::WriteWaitingSaves() {
  for (auto& [levelID, waiting] : std::exchange(waitingSaves_, {})) {
    WriteLevel(std::move(waiting), true);
  }
  for (const auto& [levelID, seen] : std::exchange(waitingRemovals_, {})) {
    RemoveUnlessChanged(levelID, seen);
  }
}

void LevelManager::LoadLevel(
    std::string_view levelID,
    const std::function<LevelSave(const std::optional<LevelSave>&)>& restore) {
  // A save still waiting for its lock holds the latest moves, and what they were built on.
  const auto waiting = waitingSaves_.find(std::string(levelID));
  if (waiting != waitingSaves_.end()) {
    restore(waiting->second.save);
    knownSave_ = waiting->second.known;
    return;
  }
  std::optional<std::string> text = ReadSave(levelID);
  LevelSave board = restore(text ? std::optional(ReadLevelSave(*text)) : std::nullopt);
  board.levelName = levelID;
  KnowSave(board, std::move(text), true);
}

void LevelManager::OpenLevelAfresh(const LevelSave& board) {
  std::optional<std::string> text = ReadSave(board.levelName);
  const bool isBoardsSave = !text;
  KnowSave(board, std::move(text), isBoardsSave);
}

void LevelManager::KnowSave(const LevelSave& board, std::optional<std::string> text,
                            bool isBoardsSave) {
  knownSave_ = KnownSave{board.levelName, std::move(text), BoardOf(board), isBoardsSave};
}

bool LevelManager::DoesLevelHaveSaveFile(std::string_view levelID) const {
  const std::optional<std::string> path = SavePathOf(levelID);
  if (!path) return false;
  const auto removal = waitingRemovals_.find(levelID);
  if (removal == waitingRemovals_.end()) return PathExists(*path);
  return PathExists(*path) && ReadWholeFile(*path) != removal->second;
}

std::int64_t LevelManager::GetTimeStampSaveFile(std::string_view levelID) {
  const std::optional<std::string> text = ReadSave(levelID);
  return text ? ReadSaveHeader(*text).timestamp : -1;
}

int LevelManager::GetElapsedTimeSaveFile(std::string_view levelID) {
  return static_cast<int>(
      ReadSaveHeader(ReadSave(levelID).value_or("")).elapsedSeconds.value_or(-1));
}

std::string LevelManager::GetLevelSaveFileString(std::string_view levelID) {
  return std::string(Trim(ReadSave(levelID).value_or("")));
}

void LevelManager::UpdateSaveFile(std::string_view saveFile) {
  const SaveHeader received = ReadSaveHeader(saveFile, HeaderLines::Last);
  const std::optional<std::string> path = SavePathOf(received.levelName);
  if (!path) return;
  const bool saved = files_.Update(*path, [&](const std::optional<std::string>& onDisk) {
    if (onDisk && ReadSaveHeader(*onDisk).timestamp > received.timestamp) return FileChange::Keep();
    return FileChange::Write(std::string(saveFile));
  });
  // Only the save of the level being played tells that saving works again.
  if (!saved) Report(SavedWork::Level, false);
}

void LevelManager::RemoveLevelSaveFile(std::string_view levelID) {
  const std::optional<std::string> path = SavePathOf(levelID);
  if (!path) return;
  const std::string id(levelID);
  // A save of the level that still waits for its lock would bring back what this removes.
  waitingSaves_.erase(id);
  waitingRemovals_.erase(id);
  // Files are renamed into place whole, so what is read without the lock is a save that was.
  RemoveUnlessChanged(id, files_.Read(*path));
  KeepWhatWaits();
}

void LevelManager::RemoveUnlessChanged(const std::string& levelID,
                                       const std::optional<std::string>& seen) {
  const std::string path = *SavePathOf(levelID);
  // Nothing to remove, also where no lock can be made, as on a read-only disk.
  if (!seen && !PathExists(path)) return;
  const bool removed = files_.Update(path, [&](const std::optional<std::string>& onDisk) {
    return !seen || onDisk == seen ? FileChange::Remove() : FileChange::Keep();
  }) || (files_.LastFailure().problem == SaveProblem::Unreadable && files_.Remove(path));
  if (removed) DebugLog("removed the save of ", levelID);
  if (removed && knownSave_ && knownSave_->levelID == levelID) knownSave_->text.reset();
  if (!removed && files_.LastFailure().problem == SaveProblem::Busy) {
    waitingRemovals_[levelID] = seen;
  }
  Report(SavedWork::Level, removed);
}

std::optional<std::string> LevelManager::SavePathOf(std::string_view levelID) const {
  if (!IsSafeLevelId(levelID)) return std::nullopt;
  return basePath_ + "/" + std::string(levelID) + ".txt";
}

// A save whose removal waits for its lock is gone already, unless someone has saved it since.
std::optional<std::string> LevelManager::ReadSave(std::string_view levelID) {
  const std::optional<std::string> path = SavePathOf(levelID);
  if (!path) return std::nullopt;
  std::optional<std::string> text = files_.Read(*path);
  const auto removal = waitingRemovals_.find(levelID);
  if (removal != waitingRemovals_.end() && text == removal->second) return std::nullopt;
  return text;
}

}  // namespace lanternfold
