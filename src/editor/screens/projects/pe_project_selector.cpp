#include "editor/screens/projects/pe_project_selector.h"

#include <algorithm>

#include "editor/screens/pe_puzzle_manager.h"
#include "editor/workspace/workspace.h"
#include "model/editor/pe_puzzle_editor.h"
#include "services/game_manager.h"
#include "services/theme/theme_manager.h"
#include "support/lists.h"
#include "support/text.h"

namespace lanternfold {
namespace {

void OpenProject(const std::string& name) {
  PE_PuzzleEditor::PROJECT_NAME = name;
  PE_PuzzleManager::LEVEL_NAME = PE_PuzzleManager::kFirstLevelName;
  GameManager::FadeToScene("MainMenu");
}

}  // namespace

void PE_ProjectSelector::InitializeDropdown() {
  const std::vector<std::string> projects = Workspace::Current().ListProjects();
  projectDropdown->SetOptions(projects);
  const auto open = std::ranges::find(projects, PE_PuzzleEditor::PROJECT_NAME);
  if (open != projects.end()) projectDropdown->SetValue(static_cast<int>(open - projects.begin()));
}

void PE_ProjectSelector::LoadProject() {
  if (projectDropdown->Value() != Dropdown::kNone) OpenProject(projectDropdown->ValueText());
}

void PE_ProjectSelector::CreateNew() {
  if (GameManager::IsSceneChangePending()) return;
  const std::string& typed = newProjectField->GetText();
  if (const auto name = Workspace::Current().CreateProject(typed)) return OpenProject(*name);
  refusal->SetText(ListContains(projectDropdown->Options(), Trim(typed))
                       ? "There is a project of that name already."
                       : "No project was made. Try four or more letters, digits and spaces.");
}

void PE_ProjectName::Start() {
  projectName_.SetText(PE_PuzzleEditor::PROJECT_NAME);
  projectName_.SetColor(CurrentTheme().menuButtonBackground);
}

}  // namespace lanternfold
