#pragma once

#include <string>

namespace lanternfold {

// One level of a pack or of the editor's lists.
struct LevelInfo {
  std::string levelName;  // The level's id, which also names its puzzle text and its save file.
  std::string title;
  std::string popupMessageID;     // Shown when the level opens; empty for none.
  std::string endOfLevelMessage;  // Shown when it is won; empty for none.
  std::string subTitle;
  std::string author;
  int difficulty = 0;
  int requiredStars = 0;
  int releaseOrder = 0;
  // The slowest times, in seconds, that earn each medal. Without a gold time there are no medals.
  int goldTime = 0;
  int silverTime = 0;
  std::string filePath;  // Empty for a packaged puzzle.
  bool isEditorLevel = false;
};

}  // namespace lanternfold
