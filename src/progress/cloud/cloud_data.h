#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "progress/formats/level_times.h"

namespace lanternfold {

// This device's progress in the shape of the cloud store.
struct CloudData {
  OrderedMap<std::string, LevelTimes> completedLevels;  // By pack group.
  std::string recentlyPlayedLevelSave;                  // A save's whole text, or empty.

  // From LevelManager's progress, and back into it.
  void InitializeLocalData();
  void PushDataToGame() const;

  // Merges a cloud value. A level that is new here enters with 72 hours at most.
  void AddCompletedLevels(const std::string& groupID, std::string_view values);
  void AddCompletedLevel(const std::string& groupID, const std::string& levelID, int seconds);
  void RemoveCompletedLevel(const std::string& groupID, const std::string& levelID);
  std::string GetCompletedLevelsString(const std::string& groupID) const;

  std::int64_t GetRecentlyPlayedTimestamp() const;
  std::string GetRecentlyPlayedLevelName() const;
  void RemoveRecentlyPlayedLevel() { recentlyPlayedLevelSave.clear(); }
};

}  // namespace lanternfold
