#pragma once

#include <string>
#include <vector>

#include "editor/screens/grades/pe_analyser_info.h"
#include "engine/scene/routine.h"
#include "engine/text/text.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "model/solver_grid/pe_analysis_data.h"
#include "support/stopwatch.h"

namespace lanternfold {

// Gathers the grades of the open level's generated puzzles into its analysis file, and opens the
// list of those that pass the author's filters. Its panel is filled anew every frame, and starts
// over when another level is opened.
class AnalyserScreen : public Component {
 public:
  // Where a batch takes its records from.
  enum class Grades {
    AsGenerated,  // The analysis lines of the puzzle files.
    SolvedAgain,  // The analyser's own solution of each puzzle, at a pace that can be watched.
  };

  // Stops a batch that is under way first.
  void AnalyzePuzzles(Grades grades = Grades::AsGenerated);
  // A stopped batch writes nothing.
  void StopAnalyzing();
  // Does nothing until an analysis file is found.
  void PlayButton();

  bool IsAnalyzing() const { return isAnalyzing_; }
  const PE_AnalyserInfo& Info() const { return info_; }

  void Start() override;
  void Update() override;

  Text* levelInfo = nullptr;
  SceneObject* techniquesPanel = nullptr;
  Slider* minDifficulty = nullptr;
  Slider* maxDifficulty = nullptr;
  Slider* minGivens = nullptr;
  Slider* maxGivens = nullptr;
  Slider* numPerDifficulty = nullptr;
  Toggle* givenMatch = nullptr;
  Toggle* emptyMatch = nullptr;
  int iterationsPerSecond = 30;  // How often a batch gives the frame back.

 private:
  using Records = std::vector<PE_AnalysisData>;

  Routine AnalyzePuzzlesHelper(Grades grades);
  void AnalyzeFile(const std::string& path, Grades grades, Records& records);
  void PopulateAnalysisInfo();
  void PopulateTechniqueLists() const;
  void RestoreFilters();

  PE_AnalyserInfo info_;
  Stopwatch totalWatch_;
  bool isAnalyzing_ = false;
};

}  // namespace lanternfold
