#include "progress/level_manager.h"

#include "engine/platform.h"
#include "progress/cloud/cloud_manager.h"
#include "progress/formats/file_names.h"
#include "progress/formats/progress_file.h"
#include "progress/formats/stored_lines.h"
#include "services/game_manager.h"
#include "support/debug_log.h"
#include "support/numbers.h"
#include "support/text.h"

namespace lanternfold {

void LevelManager::OnCreated() {
  if (!ClaimInstance()) return;
  const GameID edition = GameManager::instance->gameID;
  basePath = Platform::Current().DataFolder();
  const auto pathOf = [&](EditionFile file) {
    const std::optional<std::string> name = EditionFileName(edition, file);
    return name ? basePath + "/" + *name : "";
  };
  savePath = pathOf(EditionFile::Progress);
  saveMessages = pathOf(EditionFile::Messages);
  saveSettingsPath = pathOf(EditionFile::Settings);
  if (edition == GameID::Lanternfold) AddShippedPacks();
}

void LevelManager::LoadData() {
  completedLevels.clear();
  MergeProgressFile();
  MergeMessagesFile();
  DebugLog("loaded");
  loaded = true;
}

void LevelManager::SaveData() {
  if (savePath.empty()) return;
  // A file that was out of reach at the start may be back, with progress that this run lacks.
  if (files_.WasUnreadable(savePath)) MergeProgressFile();
  if (files_.WasUnreadable(saveMessages)) MergeMessagesFile();
  files_.Write(savePath, WriteProgressFile({completedLevels, hollowStarLevels}));
  files_.Write(saveMessages,
               Join(seenPopupMessages, "", [](const std::string& id) { return id + "\n"; }));
}

void LevelManager::MergeProgressFile() {
  StoredProgress stored = ReadProgressFile(ReadOrCreate(savePath));
  for (const auto& [levelID, seconds] : stored.times) UpdateCompletedLevel(levelID, seconds);
  hollowStarLevels.merge(stored.markedForReplay);
}

void LevelManager::MergeMessagesFile() {
  const std::string text = ReadOrCreate(saveMessages);
  for (std::string_view id : StoredLines(text)) seenPopupMessages.emplace(id);
}

std::string LevelManager::ReadOrCreate(const std::string& path) {
  if (path.empty()) return "";
  const std::optional<std::string> text = files_.Read(path);
  if (!text) files_.Write(path, "");
  return text.value_or("");
}

void LevelManager::OnLevelWon(const std::string& levelID, int seconds,
                              const std::string& popupMessageID) {
  if (!popupMessageID.empty()) seenPopupMessages.insert(popupMessageID);
  if (!IsLevelCompleted(levelID)) newLevelClearID = levelID;
  hollowStarLevels.erase(levelID);
  UpdateCompletedLevel(levelID, seconds);
  SaveData();
  RemoveLevelSaveFile(levelID);
  LevelSelect::LAST_COMPLETED = levelID;

  const std::optional<std::string> group = GetLevelGroupID(levelID);
  if (CloudManager::instance && group) CloudManager::instance->ShareWin(*group, levelID, seconds);
}

void LevelManager::UpdateCompletedLevel(const std::string& levelID, int seconds) {
  KeepBestTime(completedLevels, levelID, seconds);
}

bool LevelManager::IsLevelCompleted(std::string_view levelID) const {
  return completedLevels.contains(levelID);
}

bool LevelManager::IsLevelMarkedReplay(const std::string& levelID) const {
  return hollowStarLevels.contains(levelID);
}

int LevelManager::GetCompletionTime(std::string_view levelID) const {
  const int* seconds = completedLevels.Find(levelID);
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
  for (const LevelInfo& level : ls.levels) hollowStarLevels.erase(level.levelName);
}

void LevelManager::RemoveSaveData(const LevelSelect& ls) {
  CloudManager* cloud = CloudManager::instance;
  for (const LevelInfo& level : ls.levels) {
    RemoveLevelSaveFile(level.levelName);
    completedLevels.erase(level.levelName);
    if (!cloud) continue;
    cloud->localData.RemoveCompletedLevel(ls.levelSelectGroupID, level.levelName);
    if (level.levelName == LevelSelect::lastPlayed) cloud->ShareRecentSave("");
  }
}

}  // namespace lanternfold
