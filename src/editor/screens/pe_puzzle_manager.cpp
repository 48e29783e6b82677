// The editor's life, controls and files. Its tools are in pe_puzzle_manager_tools.cpp.
#include "editor/screens/pe_puzzle_manager.h"

#include <algorithm>
#include <utility>

#include "editor/generator/fill/drawn_rules.h"
#include "editor/screens/editing/styles.h"
#include "editor/screens/kept_edits.h"
#include "editor/screens/lists/pe_level_select_helper.h"
#include "editor/workspace/names.h"
#include "editor/workspace/project.h"
#include "editor/workspace/project_progress.h"
#include "editor/workspace/puzzle_writers.h"
#include "engine/scene/run_state.h"
#include "progress/level_manager.h"
#include "progress/level_select.h"
#include "services/game_manager.h"
#include "services/notifications/notification_manager.h"
#include "support/debug_log.h"
#include "support/numbers.h"
#include "support/text.h"

namespace lanternfold {
namespace {

const RunState kRunState{PE_PuzzleManager::LEVEL_NAME};

constexpr char kFailedWrite[] = "The level could not be saved: its file cannot be written.";
constexpr char kFailedPuzzleWrite[] =
    "The level was saved, but not the puzzle to play: its file cannot be written.";
constexpr char kWhatPlayNeeds[] =
    "Play needs a digit in every cell, and digits that keep the rules.";

std::string Quoted(const std::string& name) { return "“" + name + "”"; }

// A text that is not among the options gives their count, one past the last index: with 5 options,
// 5. Choose counts on that value to mean that nothing is chosen.
int IndexOf(const Dropdown& dropdown, const std::string& text) {
  const std::vector<std::string>& options = dropdown.Options();
  return static_cast<int>(std::ranges::find(options, text) - options.begin());
}

// A text that is none of the options is shown all the same, with nothing chosen.
void Choose(Dropdown& dropdown, const std::string& text) {
  dropdown.placeholder = text;
  dropdown.SetValue(IndexOf(dropdown, text));
}

// The level list names only a level that has a file.
void ChooseLevel(Dropdown& dropdown, const std::string& level) {
  dropdown.SetValue(IndexOf(dropdown, level));
}

// Why the board can never be won, or nothing when it can be played. Its digits are the solution.
std::optional<std::string> WhyUnplayable(const PE_PuzzleGrid& grid) {
  const auto missing = std::ranges::count(grid.cells, 0);
  if (missing == 1) return "One cell has no digit yet.";
  if (missing > 1) return std::to_string(missing) + " cells have no digit yet.";
  if (!generator::KeepsItsRules(grid)) return "The digits break the puzzle's rules.";
  return std::nullopt;
}

std::string ReplacementQuestion(bool replacesLevel, bool replacesPuzzle) {
  const std::string choice = " with this board, or close this and choose another name.";
  if (!replacesPuzzle) return "Another level of this project has this name. Replace it" + choice;
  const std::string clearing = "clears its star, best time and game in progress.";
  if (!replacesLevel) {
    return "A different saved puzzle has this name, and replacing it " + clearing + " Replace it" +
           choice;
  }
  return "Another level and a different saved puzzle have this name, and replacing the puzzle " +
         clearing + " Replace both" + choice;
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
  if (saved) return OfferKeptEdits();
  // Remembered so that Save refuses this name and the unreadable file is not overwritten. Fail
  // comes after ShowLevel, whose own guidance would replace the message.
  unreadableLevel_ = LEVEL_NAME;
  Fail("The file of " + Quoted(LEVEL_NAME) + " cannot be read.");
}

void PE_PuzzleManager::PopulateBoard(PE_PuzzleGrid grid) {
  puzzle = std::move(grid);
  InitializeGrid();
}

void PE_PuzzleManager::InitializeGrid() {
  // The current line and cage belong to the former board, and LateUpdate would draw them on the
  // new one.
  currentLine_ = {};
  currentCage_ = {};
  UpdateGrid();
  if (!allowEdit) return;
  Choose(*gameStyleDropdown, puzzle.style);
  ChooseLevel(*levelLoadDropdown, LEVEL_NAME);
  guidance->SetText(ToolGuidance(currentTool, puzzle));
}

// The generator hands grids over at the very end of a frame. Views replaced then would be missing
// from that frame's picture, so the board catches up just before the next one.
void PE_PuzzleManager::LateUpdate() {
  // Tests the flag and clears it at once, so several changes in one frame cost a single redraw.
  if (!std::exchange(isBoardStale_, false)) return;
  board_->Show(puzzle, {currentLine_, std::string(LineFamilyOf(puzzle.style)), currentCage_});
}

void PE_PuzzleManager::ShowLevel(PE_PuzzleGrid grid) {
  PopulateBoard(std::move(grid));
  levelNameField->SetText(LEVEL_NAME);
  acceptedSum_ = std::to_string(puzzle.sum);
  sumField->SetText(acceptedSum_);
  // Last, because the saved text includes the sum as SumText reads it from the field; taken
  // earlier, it would hold the former level's sum and the new level would look changed.
  KeepAsSaved();
}

void PE_PuzzleManager::PopulateLevelLoadDropdown() {
  levelLoadDropdown->SetOptions(Project::Current().ListLevels());
  ChooseLevel(*levelLoadDropdown, LEVEL_NAME);
}

void PE_PuzzleManager::OfferKeptEdits() {
  const std::vector<std::string> kept = KeptEditsOf(LEVEL_NAME, levelLoadDropdown->Options());
  if (kept.empty()) return;
  const std::string others =
      kept.size() == 1 ? "" : " and " + std::to_string(kept.size() - 1) + " more";
  // Only the last name is spelled out: of 3 kept, the text gives the last one "and 2 more". It has
  // to follow ShowLevel, which writes its guidance to the same place.
  guidance->SetText("Changes that were not saved when the editor was ended are kept as " +
                    Quoted(kept.back()) + others + ": choose it in “Open a level”.");
}

void PE_PuzzleManager::SetLevelName() {
  const TypedLevelName typed = CheckTypedLevelName(levelNameField->GetText());
  // Only checks the typed name. LEVEL_NAME changes when a level is written or opened.
  showsNameRefusal_ = !typed.name;
  guidance->SetText(typed.name ? ToolGuidance(currentTool, puzzle) : typed.refusal);
}

// A name still empty is being typed, and is refused only once the field is left.
void PE_PuzzleManager::CheckLevelName() {
  const TypedLevelName typed = CheckTypedLevelName(levelNameField->GetText());
  if (!typed.name && !Trim(levelNameField->GetText()).empty()) {
    showsNameRefusal_ = true;
    guidance->SetText(typed.refusal);
  } else if (std::exchange(showsNameRefusal_, false)) {
    // Only a refusal on show gives way to the tool's guidance; any other message stays.
    guidance->SetText(ToolGuidance(currentTool, puzzle));
  }
}

void PE_PuzzleManager::SetSum() {
  const std::string text = sumField->GetText();
  // An empty field counts as 0 and is remembered as empty. For "4x" after an accepted "45" the
  // field goes back to "45" and puzzle.sum stays as it was.
  if (const std::optional<int> sum = text.empty() ? 0 : ParseInt(text)) {
    puzzle.sum = *sum;
    acceptedSum_ = text;
  } else {
    DebugLog("the sum \"", text, "\" is no integer");
    sumField->SetText(acceptedSum_);
    const std::string kept = acceptedSum_.empty() ? "empty" : std::string(Trim(acceptedSum_));
    Fail("The sum must be a whole number. It stays " + kept + ".");
  }
}

// A text that was never accepted is not written, even when the field has not been left yet.
std::string PE_PuzzleManager::SumText() const {
  const std::string& text = sumField->GetText();
  return text.empty() || ParseInt(text) ? text : acceptedSum_;
}

void PE_PuzzleManager::SetGameStyle() {
  puzzle.style = gameStyleDropdown->ValueText();
  guidance->SetText(ToolGuidance(currentTool, puzzle));
  UpdateGrid();
}

// The list goes on naming the open level until another one is open.
void PE_PuzzleManager::LoadLevelFromDropdown() {
  // Read before the next line puts the list back on the open level. The lambda holds its own copy,
  // because the answer can come after this function has returned.
  const std::string level = levelLoadDropdown->ValueText();
  ChooseLevel(*levelLoadDropdown, LEVEL_NAME);
  AfterAsking([this, level] { OpenLevel(level); });
}

void PE_PuzzleManager::ResetGrid() {
  // LEVEL_NAME and savedText_ stay, so the cleared board is compared with the open level's saved
  // text, and its file is untouched until a save.
  AfterAsking([this] { PopulateBoard({}); });
}

void PE_PuzzleManager::AfterAsking(const std::function<void()>& change) {
  if (HasUnsavedChanges()) return LeaveAfterAsking(change);
  change();
}

void PE_PuzzleManager::OpenLevel(const std::string& level) {
  if (auto grid = Project::Current().GetPuzzleGrid(level)) {
    // Changed only once the file is read, so a failure leaves the open level as it is, and before
    // ShowLevel, which fills the name field and the list from it.
    LEVEL_NAME = level;
    if (level == unreadableLevel_) unreadableLevel_.clear();
    ShowLevel(std::move(*grid));
    OfferKeptEdits();
  } else {
    ChooseLevel(*levelLoadDropdown, LEVEL_NAME);
    Fail("The file of " + Quoted(level) + " cannot be read.");
  }
}

void PE_PuzzleManager::Save(AfterSave next, const std::function<void()>& afterWrite) {
  if (GameManager::IsSceneChangePending()) return;
  const TypedLevelName typed = CheckTypedLevelName(levelNameField->GetText());
  if (!typed.name) {
    Fail(typed.refusal);
    // After Fail, which clears the flag; the other way round, CheckLevelName would leave the
    // refusal standing when a good name is typed.
    showsNameRefusal_ = true;
    return;
  }
  const std::string& name = *typed.name;
  if (name == unreadableLevel_) {
    return Fail("Save under another name: this one's file could not be read, and is kept.");
  }
  if (next == AfterSave::Play) {
    // Checked before anything is written, so that a refusal leaves both files alone.
    if (const auto obstacle = WhyUnplayable(puzzle)) {
      return Fail(*obstacle + " " + kWhatPlayNeeds + " Nothing was saved.");
    }
  }

  const Project project = Project::Current();
  const std::string sumText = SumText();
  // Saving under the open level's own name never asks about the level, but with Play it can still
  // ask about a saved puzzle.
  const bool replacesLevel = name != LEVEL_NAME && project.HoldsOtherLevel(name, puzzle, sumText);
  const bool replacesPuzzle =
      next == AfterSave::Play && project.HoldsOtherSavedPuzzle(name, puzzle, sumText);
  const Replacing replacing = replacesPuzzle ? Replacing::SavedPuzzle : Replacing::Nothing;
  if (!replacesLevel && !replacesPuzzle) return Write(name, next, replacing, afterWrite);
  NotificationManager::instance->QueueNotification(
      "Replace a puzzle?", ReplacementQuestion(replacesLevel, replacesPuzzle), "Replace",
      [this, name, next, replacing, afterWrite] {
        // Runs when the author agrees. The choices are captured by value, as Save may have
        // returned by then, while Write takes the board and the sum as they stand at that moment.
        NotificationManager::instance->CloseNotification();
        Write(name, next, replacing, afterWrite);
      });
}

void PE_PuzzleManager::Write(const std::string& name, AfterSave next, Replacing replacing,
                             const std::function<void()>& afterWrite) {
  const Project project = Project::Current();
  const std::string sumText = SumText();
  if (!project.SaveLevel(name, puzzle, sumText)) return Fail(kFailedWrite);
  // Done as soon as the level is written: if the puzzle to play then fails, the level still counts
  // as saved. A failed level write leaves savedText_ and LEVEL_NAME alone.
  KeepAsSaved();
  LEVEL_NAME = name;
  PopulateLevelLoadDropdown();

  if (next == AfterSave::Generate) {
    GameManager::FadeToScene("PuzzleGenerator");
    return;
  }
  if (next == AfterSave::Stay) {
    const auto obstacle = WhyUnplayable(puzzle);
    guidance->SetText("Saved " + Quoted(name) + "." +
                      (obstacle ? " " + *obstacle + " " + kWhatPlayNeeds : ""));
    // Called on this path only; Generate and Play leave for another scene without it.
    if (afterWrite) afterWrite();
    return;
  }
  if (!project.SaveCompletePuzzleFromEditor(name, puzzle, sumText)) return Fail(kFailedPuzzleWrite);
  if (replacing == Replacing::SavedPuzzle) {
    // The star, the best time and the game in progress belong to the board that is gone.
    UseProjectProgress(project);
    // Cleared only after the new puzzle is written, so that a failed write leaves the old puzzle's
    // progress in place.
    LevelManager::instance->RemoveLevelProgress(name);
  }
  // Set before the scene changes, because the helper picks its list in its constructor.
  PE_LevelSelectHelper::ChooseSavedPuzzles();
  LevelSelect::showLevelAtStart = name;
  GameManager::FadeToScene("LevelSelectNew");
}

bool PE_PuzzleManager::HasUnsavedChanges() const {
  // Compares the texts that would be written, so a change made and undone counts as none. A board
  // not open to editing has no changes.
  return allowEdit && PartialPuzzleText(puzzle, SumText()) != savedText_;
}

void PE_PuzzleManager::KeepAsSaved() { savedText_ = PartialPuzzleText(puzzle, SumText()); }

bool PE_PuzzleManager::HoldsQuit() {
  if (!HasUnsavedChanges()) return false;
  LeaveAfterAsking([this] {
    // Set before quitting, so that OnApplicationQuit does not keep the dropped edits.
    dropsChanges_ = true;
    QuitApplication();
  });
  return true;
}

void PE_PuzzleManager::OnApplicationQuit() {
  if (dropsChanges_ || !HasUnsavedChanges()) return;
  KeepEdits(Project::Current(), LEVEL_NAME, puzzle, SumText());
}

void PE_PuzzleManager::Fail(std::string reason) {
  // The guidance no longer shows a name refusal, so CheckLevelName must not clear this message.
  showsNameRefusal_ = false;
  guidance->SetText(std::move(reason));
}

}  // namespace lanternfold
