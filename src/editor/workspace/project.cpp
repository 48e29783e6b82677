/*
 * Maps level names to files in the project's folders, and reads and writes the puzzles there.
 * Paths to level files come from one helper that checks the name first, and writes go through
 * another that makes the folder and then replaces the file atomically. The questions whether a
 * save would replace something else build the same text as the save itself, so callers can ask
 * before they write. The object holds only its folder's path, so each call sees the disk as it is
 * then.
 */
#include "editor/workspace/project.h"

#include "editor/workspace/file_tree.h"
#include "editor/workspace/names.h"
#include "editor/workspace/puzzle_writers.h"
#include "engine/platform.h"
#include "model/editor/pe_puzzle_editor.h"
#include "model/puzzle/format_error.h"
#include "support/debug_log.h"
#include "support/files.h"
#include "support/numbers.h"

namespace lanternfold {
namespace {

constexpr int kNumberWidth = 5;

// The path uses the checked name, without blanks at its ends, so " lake " and "lake" are one file.
std::optional<std::string> FileOf(const std::string& folder, std::string_view level) {
  const std::optional<std::string> name = CheckedLevelName(level);
  if (!name) return std::nullopt;
  return folder + '/' + *name + std::string(kTextExtension);
}

// The order matters: a refused name stops here before any folder is made, and the folder must
// exist before the file is written.
bool Write(const std::string& folder, std::string_view level, std::string_view text,
           Durability durability = Durability::Flushed) {
  const std::optional<std::string> path = FileOf(folder, level);
  return path && CreateFolders(folder) && WriteFileAtomically(*path, text, durability);
}

// A file that exists but cannot be read gives no text, which counts as different, so it is not
// taken for a harmless match. A missing file or a refused name gives false.
bool HoldsOther(const std::string& folder, std::string_view level, std::string_view text) {
  const std::optional<std::string> path = FileOf(folder, level);
  return path && PathExists(*path) && ReadWholeFile(*path) != text;
}

std::vector<std::string> LevelsIn(const std::string& folder) {
  std::vector<std::string> levels;
  for (const std::string& file : ListFiles(folder)) {
    if (file.ends_with(kTextExtension)) levels.push_back(LevelNameOf(file));
  }
  return levels;
}

}  // namespace

Project Project::Current() {
  return Project(PE_PuzzleEditor::GetProjectFolder(Platform::Current().DocumentsFolder()));
}

// The using declaration is needed because this method's name hides the free function. The chain
// stops at the first folder that fails, and the progress folder is not made here.
bool Project::CreateFolders() const {
  using lanternfold::CreateFolders;
  return CreateFolders(AnalyzedPuzzlesFolder()) && CreateFolders(GeneratedPuzzlesFolder()) &&
         CreateFolders(PartialPuzzlesFolder()) && CreateFolders(SavedPuzzlesFolder());
}

std::optional<std::string> Project::GeneratedFolderOf(std::string_view level) const {
  const std::optional<std::string> name = CheckedLevelName(level);
  if (!name) return std::nullopt;
  return GeneratedPuzzlesFolder() + '/' + *name;
}

std::optional<std::string> Project::AnalysisFileOf(std::string_view level) const {
  return FileOf(AnalyzedPuzzlesFolder(), level);
}

std::vector<std::string> Project::ListLevels() const { return LevelsIn(PartialPuzzlesFolder()); }

std::vector<std::string> Project::ListSavedPuzzles() const {
  return LevelsIn(SavedPuzzlesFolder());
}

std::optional<PE_PuzzleGrid> Project::GetPuzzleGrid(std::string_view level) const {
  const std::optional<std::string> path = FileOf(PartialPuzzlesFolder(), level);
  if (!path) return std::nullopt;
  // Looking for the file before reading it tells a new level from an unreadable one: the first
  // gives an empty grid, even if its file cannot be written, the second gives nothing.
  if (!PathExists(*path)) {
    DebugLog("file not found at ", *path);
    Write(PartialPuzzlesFolder(), level, "");
    return PE_PuzzleGrid();
  }
  // A failed read falls through and a format error is caught, so both reach the same empty result,
  // and the file stays as it was.
  try {
    if (const auto text = ReadWholeFile(*path)) return PE_PuzzleGrid::ParsePuzzleGrid(*text);
  } catch (const FormatError& error) {
    DebugLog(*path, ": ", error.what());
  }
  return std::nullopt;
}

bool Project::SaveLevel(std::string_view level, const PE_PuzzleGrid& grid,
                        std::string_view sumText) const {
  return Write(PartialPuzzlesFolder(), level, PartialPuzzleText(grid, sumText));
}

bool Project::SaveCompletePuzzleFromEditor(std::string_view name, const PE_PuzzleGrid& grid,
                                           std::string_view sumText) const {
  return Write(SavedPuzzlesFolder(), name, CompletePuzzleText(grid, sumText));
}

// This compares with exactly what SaveLevel would write, so saving an unchanged level again does
// not count as replacing another.
bool Project::HoldsOtherLevel(std::string_view level, const PE_PuzzleGrid& grid,
                              std::string_view sumText) const {
  return HoldsOther(PartialPuzzlesFolder(), level, PartialPuzzleText(grid, sumText));
}

bool Project::HoldsOtherSavedPuzzle(std::string_view name, const PE_PuzzleGrid& grid,
                                    std::string_view sumText) const {
  return HoldsOther(SavedPuzzlesFolder(), name, CompletePuzzleText(grid, sumText));
}

bool Project::CopyIntoSavedPuzzles(const std::string& path, std::string_view name) const {
  const std::optional<std::string> copy = FileOf(SavedPuzzlesFolder(), name);
  if (!copy) return false;
  // Write would replace the file, so this check is what protects a saved puzzle.
  if (PathExists(*copy)) {
    DebugLog("not copying over ", *copy);
    return false;
  }
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) DebugLog("nothing to copy at ", path);
  // An empty source file still counts as text and is copied; only a failed read stops the copy.
  return text && Write(SavedPuzzlesFolder(), name, *text);
}

bool Project::SaveCompletePuzzle(PE_PuzzleGrid& grid, std::string_view baseName,
                                 std::optional<int> numGenerated) const {
  const std::optional<std::string> level = CheckedLevelName(baseName);
  if (!level) return false;
  // The name has just passed the same check, so the folder is there to dereference.
  const std::string folder = *GeneratedFolderOf(*level);

  // Once the author has deleted a puzzle, the number after the count is taken.
  int number = numGenerated ? *numGenerated : GetNumGeneratedForLevel(*level);
  std::string stem;
  do {
    // The number goes up before it is tried, so a count of 3 starts at "lake_00004". With files 1,
    // 2 and 4 left the count is also 3; 4 is taken, and the puzzle becomes 5.
    stem = *level + '_' + FormatPadded(++number, kNumberWidth);
  } while (PathExists(*FileOf(folder, stem)));

  // This changes the caller's grid, so its record carries the file's name even if the write then
  // fails. It comes before the text is made from that grid.
  if (grid.analysisData) grid.analysisData->levelName = stem;
  // Waiting for the disk would take longer than making the puzzle.
  return Write(folder, stem, GeneratedPuzzleText(grid), Durability::Cached);
}

// A refused name counts as 0. The count is only where SaveCompletePuzzle starts looking, not a
// number sure to be free.
int Project::GetNumGeneratedForLevel(std::string_view levelName) const {
  const std::optional<std::string> folder = GeneratedFolderOf(levelName);
  return folder ? static_cast<int>(ListFilesBelow(*folder).size()) : 0;
}

bool Project::SaveAnalyzedData(const std::vector<PE_AnalysisData>& data,
                               std::string_view levelName) const {
  // The records are joined first and written once, replacing the level's earlier analysis; no
  // records leave an empty file.
  std::string text;
  for (const PE_AnalysisData& record : data) text += record.ToString() + '\n';
  return Write(AnalyzedPuzzlesFolder(), levelName, text);
}

}  // namespace lanternfold
