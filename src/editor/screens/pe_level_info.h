#pragma once

#include <string>

namespace lanternfold {

// What the generator's status panel shows.
struct PE_LevelInfo {
  std::string levelName;
  std::string gameStyle;
  int sum = 0;
  int numPreviouslyGenerated = 0;  // The level's files from before this record.
  int numGenerated = 0;
  int numGivenMatch = 0;
  int numEmptyMatch = 0;
  std::string currentElapsed = "00:00:00";
  std::string previousElapsed = "00:00:00";  // How long the last saved puzzle took.
  std::string totalElapsed = "00:00:00";

  std::string PanelText() const;
};

}  // namespace lanternfold
