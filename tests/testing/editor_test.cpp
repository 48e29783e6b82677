/*
 * Turns the steps of an editor test into clicks and keys of the headless app, and reaches the
 * project's files directly on disk. Steps that change the scene wait for it to settle; the others
 * run only the frames of their own input.
 */
#include "testing/editor_test.h"

#include "engine/scene/scene.h"
#include "model/editor/pe_puzzle_editor.h"
#include "progress/level_manager.h"
#include "support/files.h"

namespace lanternfold {

void EditorTest::Go(std::string_view words) {
  ClickText(words);
  Settle();
}

void EditorTest::GoBack() {
  ClickObject("Back");
  Settle();
}

// The editor scene must be open, as the result of Find is used unchecked.
PE_PuzzleManager& EditorTest::Editor() { return *Find<PE_PuzzleManager>(); }

void EditorTest::Tap(std::string_view tool, const std::vector<GridPosition>& cells) {
  if (!tool.empty()) ClickText(tool);
  for (const GridPosition cell : cells) Click(Editor().CellAt(cell).Object());
}

void EditorTest::Fill(TextField& field, std::string_view text) {
  Click(field.Object());
  // Selects the old text so that Backspace clears it; typing alone would add to it.
  Press(Key::A, {Key::LeftControl});
  Press(Key::Backspace);
  Type(text);
}

void EditorTest::Pick(Dropdown& dropdown, std::string_view option) {
  Click(dropdown.Object());
  // Gives the list a frame to open before its option is looked for.
  Frames();
  ClickText(option);
}

std::string EditorTest::PathOf(const std::string& file) {
  return PE_PuzzleEditor::GetProjectFolder(Platform::Current().DocumentsFolder()) + '/' + file;
}

std::string EditorTest::Read(const std::string& file) {
  return ReadWholeFile(PathOf(file)).value_or("");
}

void EditorTest::Write(const std::string& file, std::string_view text) {
  const std::string path = PathOf(file);
  // The atomic write needs an existing folder. PathOf puts in a slash, so rfind finds one.
  CreateFolders(path.substr(0, path.rfind('/')));
  ASSERT_TRUE(WriteFileAtomically(path, text));
}

std::vector<std::string> EditorTest::ListedLevels() {
  std::vector<std::string> names;
  for (const LevelInfo& level : LevelManager::instance->GetLevelSelect("editor")->levels) {
    names.push_back(level.levelName);
  }
  return names;
}

}  // namespace lanternfold
