/*
 * Runs a batch over the generated files of a level, collects their grades as records and saves
 * them as the level's analysis, which lets PlayButton open the filtered list. The batch is a
 * coroutine that shares info_ and totalWatch_ with the panel update, so progress shows while it
 * runs. The filters are static members of PE_LevelSelectHelper: PlayButton writes them before the
 * scene changes, and Start reads them back on a later visit.
 */
#include "editor/screens/grades/analyser_screen.h"

#include <stdexcept>

#include "analyser/pe_puzzle_analysis.h"
#include "editor/screens/grades/pe_technique_toggle.h"
#include "editor/screens/lists/analysis_records.h"
#include "editor/screens/lists/pe_level_select_helper.h"
#include "editor/screens/pe_puzzle_manager.h"
#include "editor/workspace/file_tree.h"
#include "editor/workspace/project.h"
#include "model/puzzle/puzzle_grid.h"
#include "services/game_manager.h"
#include "support/debug_log.h"
#include "support/files.h"
#include "support/lists.h"

namespace lanternfold {
namespace {

using Filters = PE_LevelSelectHelper;
using ToggleState = PE_TechniqueToggle::ToggleState;

// About three puzzles a second at most: sixty files take some 20 seconds or longer.
constexpr float kSecondsBetweenSolves = 0.33f;

// Used in both directions: PlayButton saves through these pairs and RestoreFilters loads through
// them, so a slider added here is covered by both.
constexpr std::pair<Slider * AnalyserScreen::*, int*> kSliders[] = {
    {&AnalyserScreen::minDifficulty, &Filters::minDifficulty},
    {&AnalyserScreen::maxDifficulty, &Filters::maxDifficulty},
    {&AnalyserScreen::minGivens, &Filters::minGivens},
    {&AnalyserScreen::maxGivens, &Filters::maxGivens},
    {&AnalyserScreen::numPerDifficulty, &Filters::numPerDifficulty}};

constexpr std::pair<Toggle * AnalyserScreen::*, bool*> kSwitches[] = {
    {&AnalyserScreen::givenMatch, &Filters::givenMatch},
    {&AnalyserScreen::emptyMatch, &Filters::emptyMatch}};

constexpr std::pair<ToggleState, Filters::TechniqueCodes*> kTechniqueLists[] = {
    {ToggleState::Required, &Filters::requiredTechniques},
    {ToggleState::Allowed, &Filters::allowedTechniques},
    {ToggleState::Rejected, &Filters::restrictedTechniques}};

// An exception from parsing or solving passes up to AnalyzeFile, so one bad file does not end the
// batch.
PE_AnalysisData SolveAgain(const std::string& path, std::string_view text) {
  const auto grid = PE_PuzzleGrid::ConvertPuzzleGrid(*PuzzleGrid::ParsePuzzleGrid(text));
  PE_AnalysisData record = PE_PuzzleAnalysis().AnalyzePuzzle(grid);
  record.levelName = LevelNameOf(path);
  return record;
}

// Meant for a batch that gathered no record. Zero files is tested first, since the cause is then
// the same for both kinds of batch.
std::string WhyNothingWasAnalyzed(std::ptrdiff_t files, AnalyserScreen::Grades grades) {
  if (files == 0) {
    return "Nothing to analyze: the generator has made no puzzles of this level yet. Press Start "
           "on the generator first.";
  }
  const bool one = files == 1;
  const std::string these = one ? "the one file of this level holds "
                                : "the " + std::to_string(files) + " files of this level hold ";
  if (grades == AnalyserScreen::Grades::SolvedAgain) {
    return "Nothing to analyze: " + these + "no puzzle that can be read.";
  }
  return "Nothing to analyze: " + these +
         "no grade. The generator writes one into each puzzle that it makes, so generate puzzles "
         "of this level again to grade them. No analysis was written.";
}

}  // namespace

void AnalyserScreen::Start() {
  RestoreFilters();
  StopAnalyzing();
}

void AnalyserScreen::Update() { PopulateAnalysisInfo(); }

void AnalyserScreen::AnalyzePuzzles(Grades grades) {
  StopAnalyzing();
  StartRoutine(AnalyzePuzzlesHelper(grades));
}

// The routine is stopped first, so that it cannot go on adding to info_ after Initialize has
// reread the counts from disk. Saving comes after a batch's last file, so the records of a stopped
// one are dropped.
void AnalyserScreen::StopAnalyzing() {
  StopAllRoutines();
  isAnalyzing_ = false;
  totalWatch_ = {};
  info_.Initialize();
  PopulateAnalysisInfo();
}

Routine AnalyserScreen::AnalyzePuzzlesHelper(Grades grades) {
  const Project project = Project::Current();
  const std::optional<std::string> folder = project.GeneratedFolderOf(info_.levelName);
  // Leaves before isAnalyzing_ is set, so there is no state to undo.
  if (!folder) co_return;
  CreateFolders(*folder);
  const std::vector<std::string> paths = ListFilesBelow(*folder);

  isAnalyzing_ = true;
  // The batch counts what it gathers itself, not what an earlier one found.
  info_.numAnalyzed = 0;
  info_.numSolved = 0;
  totalWatch_.Start();
  // Measures the work done since the last pause. With iterationsPerSecond at 30, the batch goes on
  // for about 1/30 of a second and then waits for a tick; at 0 the product would stay 0 and it
  // would not pause.
  Stopwatch slice = Stopwatch::StartNew();
  Records records;
  for (const std::string& path : paths) {
    if (grades == Grades::SolvedAgain) {
      co_await Wait::Seconds(kSecondsBetweenSolves);
    } else if (slice.ElapsedSeconds() * iterationsPerSecond > 1) {
      co_await Wait::FixedTick();
      slice.Restart();
    }
    AnalyzeFile(path, grades, records);
  }

  // An empty file would only stand for an analysis that never was.
  if (records.empty()) {
    // This also keeps PlayButton from opening the list.
    info_.analysisFileFound = false;
    info_.nothingAnalyzed = WhyNothingWasAnalyzed(std::ssize(paths), grades);
  } else {
    info_.analysisFileFound = project.SaveAnalyzedData(records, info_.levelName);
  }
  totalWatch_.Stop();
  isAnalyzing_ = false;
  PopulateAnalysisInfo();
}

// The handler covers the whole function, and records added before a throw stay: if a file's third
// analysis line is malformed, its first two still count.
void AnalyserScreen::AnalyzeFile(const std::string& path, Grades grades, Records& records) try {
  const auto add = [&](const PE_AnalysisData& record) {
    records.push_back(record);
    ++info_.numAnalyzed;
    if (record.completed) {
      ++info_.numSolved;
    } else {
      DebugLog("couldn't solve: ", path);
    }
  };
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) throw std::runtime_error("the file cannot be read");
  if (grades == Grades::SolvedAgain) return add(SolveAgain(path, *text));

  const std::vector<std::string_view> lines = FindAnalysisRecords(*text);
  // A file without analysis lines is logged and adds nothing; one with several adds a record for
  // each.
  if (lines.empty()) DebugLog("error with: ", path);
  for (const std::string_view line : lines) add(PE_AnalysisData(line));
} catch (const std::exception& failure) {
  DebugLog(path);
  DebugLog(failure.what());
}

// Initialize reads files, so it is run here when the level's name has changed and not on every
// frame. It also stores the new name, which makes the next comparison equal.
void AnalyserScreen::PopulateAnalysisInfo() {
  if (info_.levelName != PE_PuzzleManager::LEVEL_NAME) {
    totalWatch_ = {};
    info_.Initialize();
  }
  info_.elapsedTime = totalWatch_.ElapsedText();
  levelInfo->SetText(info_.PanelText());
}

void AnalyserScreen::PlayButton() {
  if (!info_.analysisFileFound) return;
  // The cast cuts a slider's value to a whole number: 4.7 becomes 4.
  for (const auto& [slider, filter] : kSliders)
    *filter = static_cast<int>((this->*slider)->Value());
  for (const auto& [toggle, filter] : kSwitches) *filter = (this->*toggle)->IsOn();
  Filters::savedPuzzles = false;
  PopulateTechniqueLists();
  GameManager::FadeToScene("LevelSelectNew");
}

void AnalyserScreen::PopulateTechniqueLists() const {
  // Each list is replaced as a whole, so an answer changed since the last visit leaves no code
  // behind in its old list.
  for (const auto& [state, codes] : kTechniqueLists) {
    *codes = PE_TechniqueToggle::CodesIn(*techniquesPanel, state);
  }
}

// An author who comes back from the list finds the controls as they were. The technique lists are
// only ever set here, so they tell whether there was an earlier visit.
void AnalyserScreen::RestoreFilters() {
  if (!Filters::allowedTechniques) return;
  for (const auto& [slider, filter] : kSliders)
    (this->*slider)->SetValue(static_cast<float>(*filter));
  for (const auto& [toggle, filter] : kSwitches) (this->*toggle)->SetOn(*filter);
  for (auto* group : techniquesPanel->GetAllInChildren<PE_TechniqueToggleGroup>()) {
    for (const auto& [state, codes] : kTechniqueLists) {
      // *codes tells whether the list was set, and **codes is the list itself. A technique found
      // in none of them keeps the answer it has.
      if (*codes && ListContains(**codes, group->techniqueCode)) group->Choose(state);
    }
  }
}

}  // namespace lanternfold
