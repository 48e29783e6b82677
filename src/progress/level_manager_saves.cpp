#include "engine/platform.h"
#include "engine/scene/scene.h"
#include "progress/cloud/cloud_manager.h"
#include "progress/formats/file_names.h"
#include "progress/level_manager.h"
#include "progress/live_board.h"
#include "services/settings_manager.h"
#include "support/debug_log.h"
#include "support/files.h"
#include "support/text.h"

namespace lanternfold {
namespace {

bool UsesSingleNotation() {
  return SettingsManager::instance->doubleNoteNotation ==
         SettingsManager::DoubleNoteNotation::Single;
}

// What the player has done on the board, without what changes by itself.
LevelSave BoardOf(LevelSave save) {
  save.levelName.clear();
  save.timestamp = 0;
  save.elapsedSeconds = 0;
  return save;
}

}  // namespace

void LevelManager::SaveLevel() {
  const LiveBoard* board = Find<LiveBoard>();
  if (!board) return;
  LevelSave save = board->CaptureSave();
  save.levelName = board->LevelId();
  save.timestamp = SaveTimestamp(Platform::Current().UnixTime());
  DebugLog("saving level at: ", save.timestamp);
  const std::optional<std::string> path = SavePathOf(save.levelName);
  if (!path) {
    DebugLog("a level named \"", save.levelName, "\" cannot be saved");
    return;
  }
  if (UsesSingleNotation()) {
    for (SavedCell& cell : save.cells) cell.secondaryNotes.clear();
  }
  const std::string text = save.HasProgress() ? WriteLevelSave(save) : "";
  const LevelSave played = BoardOf(save);
  const bool knowsSave = knownSave_ && knownSave_->levelID == save.levelName;

  // A board that is blank only because its save could not be read must not replace it.
  const bool wasUnreadable = files_.WasUnreadable(*path);
  std::optional<std::string> shared = text.empty() ? std::nullopt : std::optional(text);
  if (wasUnreadable) {
    if (!text.empty()) {
      notices_.OnFailed(SavedWork::Level, {SaveProblem::Unreadable, *path, "it could not be read"});
    }
  } else {
    const bool saved = files_.Update(*path, [&](const auto& onDisk) {
      const bool isOthersNewer = knowsSave && onDisk != knownSave_->text;
      if (isOthersNewer && played == knownSave_->board) {
        shared = onDisk;
        return FileChange::Keep();
      }
      return text.empty() ? FileChange::Remove() : FileChange::Write(text);
    });
    if (saved) knownSave_ = KnownSave{save.levelName, shared, played};
    Report(SavedWork::Level, saved);
  }

  // A save from another device may have taken this place since the level began.
  LevelSelect::lastPlayed = save.levelName;
  if (CloudManager::instance && !wasUnreadable) {
    CloudManager::instance->ShareRecentSave(std::string(Trim(shared.value_or(""))));
  }
  SaveSettings();
}

void LevelManager::LoadLevel() {
  LiveBoard* board = Find<LiveBoard>();
  const std::optional<std::string> text = board ? ReadSave(board->LevelId()) : std::nullopt;
  if (!text) return;
  LevelSave save = ReadLevelSave(*text);
  for (SavedCell& cell : save.cells) {
    // Under single notation a note would turn the cell's digit into another note.
    if (cell.value > 0 && UsesSingleNotation()) cell.notes = cell.secondaryNotes = {};
  }
  board->RestoreSave(save);
  knownSave_ = KnownSave{board->LevelId(), text, BoardOf(board->CaptureSave())};
}

bool LevelManager::DoesLevelHaveSaveFile(std::string_view levelID) const {
  const std::optional<std::string> path = SavePathOf(levelID);
  return path && PathExists(*path);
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
  const bool removed =
      files_.Update(*path, [](const auto&) { return FileChange::Remove(); }) ||
      (files_.LastFailure().problem == SaveProblem::Unreadable && files_.Remove(*path));
  if (removed && knownSave_ && knownSave_->levelID == levelID) knownSave_->text.reset();
  if (!removed) Report(SavedWork::Level, false);
}

std::optional<std::string> LevelManager::SavePathOf(std::string_view levelID) const {
  if (!IsSafeLevelId(levelID)) return std::nullopt;
  return basePath + "/" + std::string(levelID) + ".txt";
}

std::optional<std::string> LevelManager::ReadSave(std::string_view levelID) {
  const std::optional<std::string> path = SavePathOf(levelID);
  return path ? files_.Read(*path) : std::nullopt;
}

}  // namespace lanternfold
