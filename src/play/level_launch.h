#pragma once

#include <string>

namespace lanternfold {

// The level that the puzzle scene opens, handed over by the scene that starts it. It keeps its
// values across scene changes: the way back from the settings opens the same level again.
struct LevelLaunch {
  // The level to play, set by the scene that opens the puzzle scene.
  static LevelLaunch current;
  // The settings were opened from a puzzle, so their way back leads into it.
  static inline bool goBackToPuzzle = false;

  std::string levelName = "level_sandwich_lnf_107";  // Names the packaged text and the save file.
  std::string levelTitle;
  std::string levelAuthor;
  std::string levelSubTitle;
  int difficulty = 1;
  int goldMedalTime = -1;  // In seconds.
  int silverMedalTime = -1;
  bool loadLevel = false;  // Restore the level's save; cleared at the start.
  std::string filePath;    // A puzzle file to play in place of the packaged text.
  bool showRulesOnStartup = false;
  std::string popupMessageID;     // The message that the level opens with.
  std::string onLevelWonMessage;  // A "*" in it stands for a line break.
  // The solution was filled in for the author, so the win is nobody's: it keeps no time or star.
  bool solutionFilledIn = false;
};

inline LevelLaunch LevelLaunch::current;

}  // namespace lanternfold
