/*
 * Checks how the editor derives its folders from static settings, and that ".." is refused as a
 * project name.
 */
#include "model/editor/pe_puzzle_editor.h"

#include <gmock/gmock.h>

namespace lanternfold {
namespace {

TEST(EditorWorkspace, AProjectCannotLeaveIt) {
  EXPECT_EQ(PE_PuzzleEditor::GetProjectFolder("/docs"), "/docs/SudokuPuzzles/default");
  PE_PuzzleEditor::DIRECTORY = "/other:disk";
  EXPECT_EQ(PE_PuzzleEditor::GetWorkspaceFolder("/docs"), "/other:disk/SudokuPuzzles");
  PE_PuzzleEditor::PROJECT_NAME = "..";
  EXPECT_THROW(PE_PuzzleEditor::GetProjectFolder("/docs"), std::invalid_argument);
  // The settings are static, so they would otherwise leak into later tests.
  PE_PuzzleEditor::DIRECTORY = "";
  PE_PuzzleEditor::PROJECT_NAME = "default";
}

}  // namespace
}  // namespace lanternfold
