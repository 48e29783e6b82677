#pragma once

#include <string>

namespace lanternfold {

// What the analyser screen's panel reports about the open level.
struct PE_AnalyserInfo {
  std::string levelName;
  std::string gameStyle;
  int numGenerated = 0;
  int numAnalyzed = 0;
  int numSolved = 0;
  std::string elapsedTime = "00:00:00";
  bool analysisFileFound = false;
  // Why the last batch wrote nothing, or "".
  std::string nothingAnalyzed;

  // Starts afresh from what is on disk: the counts are those of the analysis file, when it is
  // found.
  void Initialize();
  std::string PanelText() const;

  // Whether the level's analysis file has a line for each of its generated files, and any at all.
  static bool DoesAnalysisFileExist(const std::string& levelName);
};

}  // namespace lanternfold
