#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/solver_grid/pe_puzzle_grid.h"

namespace lanternfold {

// One project of the workspace, and its files:
//
//   PartialPuzzles/<level>.txt                    the editor's work on a level
//   SavedPuzzles/<name>.txt                       finished puzzles
//   GeneratedPuzzles/<level>/<level>_00001.txt    what the generator made of a level
//   AnalyzedPuzzles/<level>.txt                   their analysis records, one a line
//   Progress/                                     the saves, stars and times of puzzles played
//
// Level names are taken as typed and pass CheckedLevelName here. Nothing throws: a refused name or
// a failed write is logged and told by the result. Files are written atomically, into folders that
// are created when missing, and nothing is ever deleted.
class Project {
 public:
  explicit Project(std::string folder) : folder_(std::move(folder)) {}

  // The project that PE_PuzzleEditor names.
  static Project Current();

  bool CreateFolders() const;

  std::string PartialPuzzlesFolder() const { return folder_ + "/PartialPuzzles"; }
  std::string SavedPuzzlesFolder() const { return folder_ + "/SavedPuzzles"; }
  std::string GeneratedPuzzlesFolder() const { return folder_ + "/GeneratedPuzzles"; }
  std::string AnalyzedPuzzlesFolder() const { return folder_ + "/AnalyzedPuzzles"; }
  std::string ProgressFolder() const { return folder_ + "/Progress"; }
  // These two create nothing.
  std::optional<std::string> GeneratedFolderOf(std::string_view level) const;
  std::optional<std::string> AnalysisFileOf(std::string_view level) const;

  // The levels that have a partial puzzle file, sorted.
  std::vector<std::string> ListLevels() const;
  // The saved puzzles that are in no subfolder, sorted.
  std::vector<std::string> ListSavedPuzzles() const;
  // The level as last saved. One that has no file yet gets an empty one and reads as a new grid;
  // one that cannot be read or parsed is nothing.
  std::optional<PE_PuzzleGrid> GetPuzzleGrid(std::string_view level) const;

  // Both write the grid's own cages, and replace a file of that name. For `sumText` see
  // puzzle_writers.h.
  bool SaveLevel(std::string_view level, const PE_PuzzleGrid& grid, std::string_view sumText) const;
  bool SaveCompletePuzzleFromEditor(std::string_view name, const PE_PuzzleGrid& grid,
                                    std::string_view sumText) const;
  // Whether those would replace a file that holds something else, readable or not.
  bool HoldsOtherLevel(std::string_view level, const PE_PuzzleGrid& grid,
                       std::string_view sumText) const;
  bool HoldsOtherSavedPuzzle(std::string_view name, const PE_PuzzleGrid& grid,
                             std::string_view sumText) const;
  // Never replaces a saved puzzle.
  bool CopyIntoSavedPuzzles(const std::string& path, std::string_view name) const;

  // Adds a generated puzzle to the level's, and names the grid's analysis record after its file.
  // Whoever adds many passes the number that the level has, which spares counting them each time.
  bool SaveCompletePuzzle(PE_PuzzleGrid& grid, std::string_view baseName,
                          std::optional<int> numGenerated = {}) const;
  // Counts every file below the level's folder.
  int GetNumGeneratedForLevel(std::string_view levelName) const;

  bool SaveAnalyzedData(const std::vector<PE_AnalysisData>& data, std::string_view levelName) const;

 private:
  std::string folder_;
};

}  // namespace lanternfold
