/*
 * Switches the editor to another project by setting the shared project and level names and then
 * fading to the main menu, where an existing project and a newly created one take the same path. A
 * new name is checked while it is typed and again at creation, and both checks share one label and
 * a flag telling that a refusal is on it. The label with the open project's name is shortened by
 * measuring ever closer cuts of the text.
 */
#include "editor/screens/projects/pe_project_selector.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "editor/screens/pe_puzzle_manager.h"
#include "editor/workspace/names.h"
#include "editor/workspace/workspace.h"
#include "engine/platform.h"
#include "model/editor/pe_puzzle_editor.h"
#include "services/game_manager.h"
#include "services/theme/theme_manager.h"
#include "support/lists.h"
#include "support/text.h"

namespace lanternfold {
namespace {

constexpr char kEllipsis[] = "…";

void OpenProject(const std::string& name) {
  PE_PuzzleEditor::PROJECT_NAME = name;
  // The level name is shared by all projects, so without this the last project's level would stay
  // open in the new one.
  PE_PuzzleManager::LEVEL_NAME = PE_PuzzleManager::kFirstLevelName;
  GameManager::FadeToScene("MainMenu");
}

// Where each character of a UTF-8 text begins, and its end.
std::vector<std::size_t> CharacterEnds(std::string_view text) {
  // Bytes of the form 10xxxxxx continue a character, so any other byte marks the end of the one
  // before. "aé" takes three bytes and gives 1 and 3.
  std::vector<std::size_t> ends;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ends.push_back(i);
  }
  ends.push_back(text.size());
  return ends;
}

bool Fits(const std::string& text, const TextStyle& style, const Rect& box) {
  return LayOutText({TextSpan{text}}, style, box, Platform::Current().Fonts()).fits;
}

}  // namespace

void PE_ProjectSelector::InitializeDropdown() {
  const std::vector<std::string> projects = Workspace::Current().ListProjects();
  projectDropdown->SetOptions(projects);
  const auto open = std::ranges::find(projects, PE_PuzzleEditor::PROJECT_NAME);
  // An open project that is not in the list leaves the dropdown as SetOptions set it.
  if (open != projects.end()) projectDropdown->SetValue(static_cast<int>(open - projects.begin()));
}

void PE_ProjectSelector::LoadProject() {
  if (projectDropdown->Value() != Dropdown::kNone) OpenProject(projectDropdown->ValueText());
}

void PE_ProjectSelector::CreateNew() {
  // A second tap during the fade must not make another project.
  if (GameManager::IsSceneChangePending()) return;
  const TypedName typed = CheckTypedProjectName(newProjectField->GetText());
  showsRefusal_ = true;
  if (!typed.name) return refusal->SetText(typed.refusal);
  if (ListContains(projectDropdown->Options(), *typed.name)) {
    return refusal->SetText("There is a project of that name already.");
  }
  // The project is opened under the name that CreateProject returns, not the one typed.
  if (const auto name = Workspace::Current().CreateProject(*typed.name)) return OpenProject(*name);
  refusal->SetText("No project was made: its folders cannot be written.");
}

// A name that is only too short yet is being typed, and is refused only at Create.
void PE_ProjectSelector::CheckName() {
  const TypedName typed = CheckTypedProjectName(newProjectField->GetText());
  if (!typed.name && !typed.isUnfinished) {
    showsRefusal_ = true;
    refusal->SetText(typed.refusal);
  } else if (typed.name && ListContains(projectDropdown->Options(), *typed.name)) {
    showsRefusal_ = true;
    refusal->SetText("There is a project of that name already.");
  } else if (std::exchange(showsRefusal_, false)) {
    // The flag is cleared and the hint restored only when a refusal was showing; otherwise the
    // label is left alone.
    refusal->SetText(kNameNeeds);
  }
}

void PE_ProjectName::Start() {
  projectName_.SetColor(CurrentTheme().menuButtonBackground);
  Arrange();
}

void PE_ProjectName::Arrange() {
  const Rect box = Object().Box();
  // The size starts at -1 by -1, which no real box has, so the first call does the work and later
  // ones only after a resize.
  if (box.Size() == arrangedFor_) return;
  arrangedFor_ = box.Size();
  const std::string& name = PE_PuzzleEditor::PROJECT_NAME;
  const TextStyle& style = projectName_.Style();
  if (Fits(name, style, box)) return projectName_.SetText(name);

  // The most characters that fit with the ellipsis after them.
  const std::vector<std::size_t> ends = CharacterEnds(name);
  std::size_t fitting = 0;
  for (std::size_t low = 0, high = ends.size(); low < high;) {
    // `low` characters are known to fit and more than `high` are known not to. Rounding up
    // matters: with 2 and 3, rounding down would try 2 for ever.
    const std::size_t middle = (low + high + 1) / 2;
    if (Fits(name.substr(0, ends[middle - 1]) + kEllipsis, style, box)) {
      fitting = low = middle;
    } else {
      high = middle - 1;
    }
  }
  // When not even one character fits, the ellipsis stands alone. Trimming turns a cut at "My "
  // into "My…".
  std::string shortened(Trim(name.substr(0, fitting == 0 ? 0 : ends[fitting - 1])));
  projectName_.SetText(shortened + kEllipsis);
}

}  // namespace lanternfold
