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

  std::string text;
  if (save.HasProgress()) {
    if (UsesSingleNotation()) {
      for (SavedCell& cell : save.cells) cell.secondaryNotes.clear();
    }
    text = WriteLevelSave(save);
    files_.Write(*path, text);
  } else if (!files_.WasUnreadable(*path)) {
    files_.Remove(*path);
  }

  // A save from another device may have taken this place since the level began.
  LevelSelect::lastPlayed = save.levelName;
  // A board that is blank only because its save could not be read must not replace the cloud's.
  if (CloudManager::instance && !files_.WasUnreadable(*path)) {
    CloudManager::instance->ShareRecentSave(std::string(Trim(text)));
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
  const SaveHeader received = ReadSaveHeader(saveFile);
  const std::optional<std::string> path = SavePathOf(received.levelName);
  if (path && GetTimeStampSaveFile(received.levelName) <= received.timestamp)
    files_.Write(*path, saveFile);
}

void LevelManager::RemoveLevelSaveFile(std::string_view levelID) {
  if (const std::optional<std::string> path = SavePathOf(levelID)) files_.Remove(*path);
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
