/*
 * Builds the editor's folder paths by joining text: DIRECTORY "/d" and project "default" give
 * "/d/SudokuPuzzles/default", once the name has passed its check.
 */
#include "model/editor/pe_puzzle_editor.h"

#include "support/path_name.h"

namespace lanternfold {

std::string PE_PuzzleEditor::GetWorkspaceFolder(const std::string& documentsFolder) {
  return (DIRECTORY.empty() ? documentsFolder : DIRECTORY) + "/SudokuPuzzles";
}

std::string PE_PuzzleEditor::GetProjectFolder(const std::string& documentsFolder) {
  RequirePlainName(PROJECT_NAME);
  return GetWorkspaceFolder(documentsFolder) + "/" + PROJECT_NAME;
}

}  // namespace lanternfold
