/*
 * Takes the saved puzzle picked in the dropdown, shows it on the board and prints its hints as
 * text. ShowPuzzle and GenerateHints both go through GetPuzzleGrid, which reads the file anew and,
 * on failure, puts the reason in the text field. The uniqueness check runs only when the hints
 * come back without a result.
 */
#include "editor/screens/hints/hint_test_screen.h"

#include "editor/generator/other_solution.h"
#include "editor/workspace/file_tree.h"
#include "editor/workspace/project.h"
#include "engine/platform.h"
#include "hints/solver/pe_puzzle_hints.h"
#include "model/puzzle/format_error.h"
#include "model/puzzle/puzzle_grid.h"
#include "support/debug_log.h"
#include "support/files.h"
#include "support/stopwatch.h"

namespace lanternfold {
namespace {

// Why the smart hints stopped short of the end, where that can be told.
std::string WhyUnsolved(const PE_PuzzleGrid& grid) {
  switch (generator::JudgeUniqueness(grid)) {
    case generator::Uniqueness::Several:
      return "couldn't solve: this puzzle has more than one solution, so no step can settle every "
             "cell. Mark more cells Given in the editor and press Play again.";
    case generator::Uniqueness::One:
      return "couldn't solve: this puzzle has one solution, but the smart hints know no step that "
             "leads on from where they stopped.";
    case generator::Uniqueness::Unknown:
      // An undecided check supports neither explanation, so the bare message below is used.
      break;
  }
  return "couldn't solve";
}

}  // namespace

// The dropdown is filled first, because ShowPuzzle reads its selection.
void HintTestScreen::Start() {
  PopulateDropdown();
  ShowPuzzle();
}

void HintTestScreen::PopulateDropdown() {
  // Made first, so that a project without saved puzzles still has a folder to list.
  CreateFolders(Project::Current().SavedPuzzlesFolder());
  levelDropdown->SetOptions(Project::Current().ListSavedPuzzles());
}

void HintTestScreen::ShowPuzzle() {
  // The prompt is set before the puzzle is read: GetPuzzleGrid may replace it with a reason, which
  // the opposite order would overwrite.
  text->SetText("Press Explain to read every step that the smart hints take to solve this puzzle.");
  // Without a puzzle, an empty grid takes the place of the one shown before.
  board->PopulateBoard(GetPuzzleGrid().value_or(PE_PuzzleGrid()));
}

void HintTestScreen::GenerateHints() {
  const std::optional<PE_PuzzleGrid> grid = GetPuzzleGrid();
  // GetPuzzleGrid has already told the author why.
  if (!grid) return;
  DebugLog("start: ", Platform::Current().UnixTime());
  const Stopwatch watch = Stopwatch::StartNew();
  const std::optional<std::string> hints = PE_PuzzleHints::GenerateHints(*grid);
  // The time logged below includes the uniqueness check when the hints fail.
  text->SetText(hints ? *hints : WhyUnsolved(*grid));
  DebugLog("end: ", Platform::Current().UnixTime());
  DebugLog("elapsed: ", watch.ElapsedText());
}

std::optional<PE_PuzzleGrid> HintTestScreen::GetPuzzleGrid() {
  if (levelDropdown->Value() == Dropdown::kNone) {
    text->SetText(
        "This project has no saved puzzles yet. Press Play in the editor, or Save on a generated "
        "puzzle, and it will be listed here.");
    return std::nullopt;
  }
  const std::string path = Project::Current().SavedPuzzlesFolder() + '/' +
                           levelDropdown->ValueText() + std::string(kTextExtension);
  DebugLog(path);
  // A missing file and a malformed one both end at the message after the handler. An exception
  // that is not a FormatError passes on to the caller.
  try {
    if (const std::optional<std::string> puzzle = ReadWholeFile(path)) {
      return PE_PuzzleGrid::ConvertPuzzleGrid(*PuzzleGrid::ParsePuzzleGrid(*puzzle));
    }
    DebugLog("file not found at ", path);
  } catch (const FormatError& error) {
    DebugLog(path, ": ", error.what());
  }
  text->SetText("This puzzle's file cannot be read.");
  return std::nullopt;
}

}  // namespace lanternfold
