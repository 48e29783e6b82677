/*
 * Runs the generator as a routine spread over many frames. Generate reads the saved level, refuses
 * it if an obstacle is found, and starts GeneratePuzzle, which makes pass after pass, saves what
 * succeeds and ends itself only through EndRun. Update meanwhile refreshes the panel and asks for
 * the full frame rate. isGenerating_ ties them together: it is set before the routine starts and
 * cleared by EndRun and StopGenerating, and while it is set a second Generate does nothing.
 */
#include "editor/screens/pe_puzzle_generator.h"

#include "editor/generator/generation.h"
#include "editor/generator/obstacle.h"
#include "editor/generator/task.h"
#include "editor/workspace/project.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "model/solver_grid/solution_counter.h"
#include "services/frame_manager.h"
#include "services/game_manager.h"
#include "support/debug_log.h"
#include "support/numbers.h"

namespace lanternfold {
namespace {

// The work advances once a frame, so it goes twice as fast at the full rate.
constexpr float kFullFramerateSeconds = 0.2f;
// A few hundredths of a second.
constexpr int kMostPositionsForDebugCount = 50'000;

std::string Explain(generator::PassFailure failure) {
  using enum generator::PassFailure;
  switch (failure) {
    case OutOfTime:
      return "No puzzle yet: each search for a solution runs out of time.";
    case PatternUnsolved:
      return "No puzzle yet: the cells marked Given never solve it alone.";
    case NoRandomLinesFit:
      return "No puzzle yet: no solution fits the random lines. Lines of your own may help.";
    // These share the general sentence below. NoSolution ends the run in GeneratePuzzle before
    // Explain is asked.
    case NoSolutionFound:
    case NoSolution:
    case None:
      break;
  }
  return "No puzzle yet: the search finds no solution from where it starts.";
}

// Spreads a stage of the generator over the frames: each of its pauses waits for its moment.
Routine RunOverFrames(generator::Task task) {
  // An empty pause means that the stage is finished.
  while (const std::optional<generator::Pause> pause = task.Resume()) {
    co_await (*pause == generator::Pause::FixedTick ? Wait::FixedTick() : Wait::EndOfFrame());
  }
}

}  // namespace

void PE_PuzzleGenerator::Generate() {
  if (isGenerating_) return;
  const std::optional<PE_PuzzleGrid> level = Project::Current().GetPuzzleGrid(levelName);
  if (!level) return EndRun("The level could not be read.");
  if (std::string obstacle = generator::FindObstacle(*level); !obstacle.empty()) {
    return EndRun(std::move(obstacle));
  }
  isGenerating_ = true;
  failure_.clear();
  trouble_.clear();
  sinceLastPuzzle_.Restart();
  totalWatch_.Start();
  StartRoutine(GeneratePuzzle(*level));
}

void PE_PuzzleGenerator::StopGenerating() {
  StopAllRoutines();
  isGenerating_ = false;
  failure_.clear();
  trouble_.clear();
  ResetLevelInfo();
}

void PE_PuzzleGenerator::TestPuzzles() {
  StopGenerating();
  GameManager::LoadScene("PuzzleAnalyzer");
}

void PE_PuzzleGenerator::Start() {
  if (isGenerating_) return;
  ResetLevelInfo();
  // The author sees what Start will work from.
  if (const auto level = Project::Current().GetPuzzleGrid(levelName); level && showGrid) {
    showGrid(*level);
  }
}

void PE_PuzzleGenerator::Update() {
  AnswerDebugKeys();
  if (!isGenerating_) return;
  FrameManager::RequestFullFramerate(kFullFramerateSeconds);
  PopulateLevelInfo();
}

// The grid is a copy that the routine owns, so saving the level elsewhere does not alter a run
// under way.
Routine PE_PuzzleGenerator::GeneratePuzzle(PE_PuzzleGrid grid) {
  while (true) {
    currentWatch_.Restart();
    // Lives in the routine's frame, so it is still there when the pass writes its result after
    // several pauses.
    generator::PassResult pass;
    co_await RunOverFrames(generator::RunPass(NewWorkbench(), grid, pass));
    if (pass.failure == generator::PassFailure::NoSolution) {
      co_return EndRun(generator::NameUnfillable(grid));
    }
    if (pass.puzzle) {
      if (!Save(*pass.puzzle)) co_return EndRun("A puzzle could not be written to the project.");
      trouble_.clear();
      // The time before a trouble is explained counts from here, or from the start of a run: with
      // 20 seconds set, passes failing at 12 and 19 stay silent and one at 21 is explained.
      sinceLastPuzzle_.Restart();
    } else if (sinceLastPuzzle_.ElapsedSeconds() >= secondsBeforeExplaining) {
      trouble_ = Explain(pass.failure);
    }
    co_await Wait::Seconds(secondsToWait);
  }
}

// Made anew for each pass, with a seed drawn from the shared source, so passes do not all start
// from the same random state.
generator::Workbench PE_PuzzleGenerator::NewWorkbench() const {
  return {.settings = settings,
          .random = Random(SharedRandom().Next()),
          .showGrid = showGrid,
          .workspace = Workspace::Current(),
          .analyzer = PE_PuzzleAnalysis(rejectedTechniques)};
}

bool PE_PuzzleGenerator::Save(PE_PuzzleGrid& puzzle) {
  // With 12 files from before and 3 made since, 15 is passed. The count goes up only after the
  // write succeeds, so a failed write does not count as a puzzle.
  const int numFiles = info_.numPreviouslyGenerated + info_.numGenerated;
  if (!Project::Current().SaveCompletePuzzle(puzzle, levelName, numFiles)) return false;
  ++info_.numGenerated;
  if (puzzle.analysisData->givenMatch) ++info_.numGivenMatch;
  if (puzzle.analysisData->emptyMatch) ++info_.numEmptyMatch;
  info_.previousElapsed = currentWatch_.ElapsedText();
  PopulateLevelInfo();
  return true;
}

void PE_PuzzleGenerator::EndRun(std::string failure) {
  // Logged first, because the next line moves the text away.
  DebugLog("not generating ", levelName, ": ", failure);
  failure_ = std::move(failure);
  trouble_.clear();
  isGenerating_ = false;
  currentWatch_.Stop();
  totalWatch_.Stop();
  // Update stops refreshing once isGenerating_ is false, so the final times are written here.
  PopulateLevelInfo();
}

void PE_PuzzleGenerator::ResetLevelInfo() {
  const Project project = Project::Current();
  // A level that cannot be read shows the style and sum of an empty grid.
  const PE_PuzzleGrid level = project.GetPuzzleGrid(levelName).value_or(PE_PuzzleGrid());
  info_ = {.levelName = levelName,
           .gameStyle = level.style,
           .sum = level.sum,
           .numPreviouslyGenerated = project.GetNumGeneratedForLevel(levelName)};
  currentWatch_ = {};
  totalWatch_ = {};
  PopulateLevelInfo();
}

void PE_PuzzleGenerator::PopulateLevelInfo() {
  info_.currentElapsed = currentWatch_.ElapsedText();
  info_.totalElapsed = totalWatch_.ElapsedText();
  if (levelInfo && isGenerator) levelInfo->SetText(info_.PanelText());
}

void PE_PuzzleGenerator::AnswerDebugKeys() const {
  const bool asksValidity = Input::WasPressed(Key::Q);
  const bool asksSolutions = Input::WasPressed(Key::W);
  if (!asksValidity && !asksSolutions) return;
  const std::optional<PE_PuzzleGrid> level = Project::Current().GetPuzzleGrid(levelName);
  if (!level) return;
  if (asksValidity) DebugLog("valid: ", FormatBool(level->IsValidGrid()), " ", level->style);
  if (asksSolutions) {
    // An invalid grid counts as 0 without a search. An empty result is logged as unknown.
    const std::optional<int> count =
        level->IsValidGrid() ? CountSolutionsUpToTwo(*level, kMostPositionsForDebugCount) : 0;
    DebugLog("numSolutions: ", count ? std::to_string(*count) : "unknown");
  }
}

}  // namespace lanternfold
