// The editor's life, controls and files. Its tools are in pe_puzzle_manager_tools.cpp.
#include "editor/screens/pe_puzzle_manager.h"

#include <algorithm>
#include <utility>

#include "editor/screens/editing/styles.h"
#include "editor/screens/lists/pe_level_select_helper.h"
#include "editor/workspace/names.h"
#include "editor/workspace/project.h"
#include "editor/workspace/puzzle_writers.h"
#include "engine/scene/run_state.h"
#include "progress/level_select.h"
#include "services/game_manager.h"
#include "support/debug_log.h"
#include "support/numbers.h"

namespace lanternfold {
namespace {

const RunState kRunState{PE_PuzzleManager::LEVEL_NAME};

constexpr char kRefusedName[] = "That name cannot be used. Try letters, digits and spaces.";
constexpr char kFailedWrite[] = "The level could not be saved: its file cannot be written.";

std::string Quoted(const std::string& name) { return "“" + name + "”"; }

// A text that is none of the options is shown all the same, with nothing chosen.
void Choose(Dropdown& dropdown, const std::string& text) {
  const std::vector<std::string>& options = dropdown.Options();
  dropdown.placeholder = text;
  dropdown.SetValue(static_cast<int>(std::ranges::find(options, text) - options.begin()));
}

}  // namespace

std::optional<PE_PuzzleGrid> PE_PuzzleManager::GetCurrentPuzzle() {
  return Project::Current().GetPuzzleGrid(LEVEL_NAME);
}

void PE_PuzzleManager::OnCreated() {
  board_.emplace(Object(), [this](PE_PuzzleCell& cell) { OnCellSelected(cell); });
}

void PE_PuzzleManager::Start() {
  if (!allowEdit) return InitializeGrid();
  const std::optional<PE_PuzzleGrid> saved = GetCurrentPuzzle();
  gameStyleDropdown->SetOptions(EditorStyles());
  PopulateLevelLoadDropdown();
  ShowLevel(saved.value_or(PE_PuzzleGrid()));
  if (saved) return;
  unreadableLevel_ = LEVEL_NAME;
  Fail("The file of " + Quoted(LEVEL_NAME) + " cannot be read.");
}

void PE_PuzzleManager::PopulateBoard(PE_PuzzleGrid grid) {
  puzzle = std::move(grid);
  InitializeGrid();
}

void PE_PuzzleManager::InitializeGrid() {
  currentLine_ = {};
  currentCage_ = {};
  UpdateGrid();
  if (!allowEdit) return;
  Choose(*gameStyleDropdown, puzzle.style);
  Choose(*levelLoadDropdown, LEVEL_NAME);
  guidance->SetText(ToolGuidance(currentTool, puzzle));
}

// The generator hands grids over at the very end of a frame. Views replaced then would be missing
// from that frame's picture, so the board catches up just before the next one.
void PE_PuzzleManager::LateUpdate() {
  if (!std::exchange(isBoardStale_, false)) return;
  board_->Show(puzzle, {currentLine_, std::string(LineFamilyOf(puzzle.style)), currentCage_});
}

void PE_PuzzleManager::ShowLevel(PE_PuzzleGrid grid) {
  PopulateBoard(std::move(grid));
  levelNameField->SetText(LEVEL_NAME);
  sumField->SetText(std::to_string(puzzle.sum));
  KeepAsSaved();
}

void PE_PuzzleManager::PopulateLevelLoadDropdown() {
  levelLoadDropdown->SetOptions(Project::Current().ListLevels());
  Choose(*levelLoadDropdown, LEVEL_NAME);
}

void PE_PuzzleManager::SetLevelName() {
  if (const auto name = CheckedLevelName(levelNameField->GetText())) {
    LEVEL_NAME = *name;
  } else {
    Fail(kRefusedName);
  }
}

void PE_PuzzleManager::SetSum() {
  const std::string& text = sumField->GetText();
  if (const std::optional<int> sum = text.empty() ? 0 : ParseInt(text)) {
    puzzle.sum = *sum;
  } else {
    DebugLog("the sum \"", text, "\" is no integer");
    Fail("The sum must be a whole number.");
  }
}

void PE_PuzzleManager::SetGameStyle() {
  puzzle.style = gameStyleDropdown->ValueText();
  guidance->SetText(ToolGuidance(currentTool, puzzle));
  UpdateGrid();
}

void PE_PuzzleManager::LoadLevelFromDropdown() {
  const std::string level = levelLoadDropdown->ValueText();
  if (auto grid = Project::Current().GetPuzzleGrid(level)) {
    LEVEL_NAME = level;
    if (level == unreadableLevel_) unreadableLevel_.clear();
    ShowLevel(std::move(*grid));
  } else {
    Choose(*levelLoadDropdown, LEVEL_NAME);
    Fail("The file of " + Quoted(level) + " cannot be read.");
  }
}

bool PE_PuzzleManager::SaveLevel() {
  const std::optional<std::string> name = CheckedLevelName(levelNameField->GetText());
  if (!name) return Fail(kRefusedName);
  if (*name == unreadableLevel_) {
    return Fail("Save under another name: this one's file could not be read, and is kept.");
  }
  LEVEL_NAME = *name;
  if (!Project::Current().SaveLevel(*name, puzzle, sumField->GetText())) return Fail(kFailedWrite);
  KeepAsSaved();
  PopulateLevelLoadDropdown();
  guidance->SetText("Saved " + Quoted(*name) + ".");
  return true;
}

void PE_PuzzleManager::SaveDirectAndPlay() {
  if (!SaveLevel()) return;
  if (!Project::Current().SaveCompletePuzzleFromEditor(LEVEL_NAME, puzzle, sumField->GetText())) {
    Fail(kFailedWrite);
    return;
  }
  PE_LevelSelectHelper::ChooseSavedPuzzles();
  LevelSelect::showLevelAtStart = LEVEL_NAME;
  GameManager::FadeToScene("LevelSelectNew");
}

void PE_PuzzleManager::SaveAndGenerate() {
  if (SaveLevel()) GameManager::FadeToScene("PuzzleGenerator");
}

bool PE_PuzzleManager::HasUnsavedChanges() const {
  return allowEdit && PartialPuzzleText(puzzle, sumField->GetText()) != savedText_;
}

void PE_PuzzleManager::KeepAsSaved() {
  savedText_ = PartialPuzzleText(puzzle, sumField->GetText());
}

bool PE_PuzzleManager::Fail(std::string reason) {
  guidance->SetText(std::move(reason));
  return false;
}

}  // namespace lanternfold
