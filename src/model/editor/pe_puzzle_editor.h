#pragma once

#include <string>

namespace lanternfold {

// Where the editor edition keeps its files.
struct PE_PuzzleEditor {
  // The open project, a folder of the workspace.
  static inline std::string PROJECT_NAME = "default";
  // The folder that holds the workspace; empty means the user's documents folder.
  static inline std::string DIRECTORY;

  // "<root>/SudokuPuzzles", the folder of all projects.
  static std::string GetWorkspaceFolder(const std::string& documentsFolder);
  // The open project's folder. Throws std::invalid_argument unless its name is a plain name.
  static std::string GetProjectFolder(const std::string& documentsFolder);
};

}  // namespace lanternfold
