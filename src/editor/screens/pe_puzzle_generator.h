#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/generator/settings.h"
#include "editor/screens/pe_level_info.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "model/solver_grid/pe_puzzle_grid.h"
#include "support/stopwatch.h"

namespace lanternfold {

class Text;
namespace generator {
struct Workbench;
}

// Turns the open level into a stream of finished puzzles, one pass after another (generation.h),
// saves them in the open project and reports on a status panel. For debugging, the key Q logs
// whether the level is valid, and W how many solutions it has.
class PE_PuzzleGenerator : public Component {
 public:
  // The scene sets these. A change of the settings counts from the next pass on.
  std::string levelName;
  generator::Settings settings;
  float secondsToWait = 0.1f;  // Between two passes.
  // How long a run may make nothing before it says why its passes fail.
  float secondsBeforeExplaining = 20;
  bool isGenerator = true;  // The status panel is only drawn when this is set.
  Text* levelInfo = nullptr;
  // Shows a stage of the work on the board.
  std::function<void(const PE_PuzzleGrid&)> showGrid;
  // The codes of the techniques that the analyser may not use when it judges a dot, asked anew
  // at each of its runs.
  std::function<std::vector<std::string>()> rejectedTechniques;

  // Starts from the level as last saved. A run that is under way just goes on.
  void Generate();
  // Drops the pass in progress, and sets the panel's counts and clocks to zero.
  void StopGenerating();
  // Stops, and opens the analyser screen.
  void TestPuzzles();

  bool IsGenerating() const { return isGenerating_; }
  // Why the last run ended by itself, in a sentence for the author; empty when it did not.
  const std::string& Failure() const { return failure_; }
  // Why the passes of the run under way have made nothing for a while, in a sentence; else empty.
  const std::string& Trouble() const { return trouble_; }
  const PE_LevelInfo& Info() const { return info_; }

  void Start() override;
  void Update() override;

 private:
  Routine GeneratePuzzle(PE_PuzzleGrid grid);
  generator::Workbench NewWorkbench() const;
  bool Save(PE_PuzzleGrid& puzzle);
  void EndRun(std::string failure);
  void ResetLevelInfo();
  void PopulateLevelInfo();
  void AnswerDebugKeys() const;

  PE_LevelInfo info_;
  Stopwatch currentWatch_;
  Stopwatch totalWatch_;
  Stopwatch sinceLastPuzzle_;
  bool isGenerating_ = false;
  std::string failure_;
  std::string trouble_;
};

}  // namespace lanternfold
