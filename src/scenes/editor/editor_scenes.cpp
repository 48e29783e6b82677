/*
 * Builds the editor's main menu, project selector and level list, and registers these with the
 * four working screens under the names that open them. Each builder hangs a component for the
 * behaviour into the scene, then adds the controls and ties them to it with pointers and
 * callbacks. The level list reuses the ordinary level list scene and adds a note when there is
 * nothing in it.
 */
#include "scenes/editor/editor_scenes.h"

#include "editor/screens/kept_edits.h"
#include "editor/screens/lists/pe_level_select_helper.h"
#include "editor/screens/projects/pe_project_selector.h"
#include "engine/platform.h"
#include "engine/stage.h"
#include "menus/navigation/menu_actions.h"
#include "model/editor/pe_puzzle_editor.h"
#include "progress/level_manager.h"
#include "scenes/editor/work_page.h"
#include "scenes/levels/level_scenes.h"
#include "scenes/menus/main_menu_scene.h"

namespace lanternfold {
namespace {

using Side = Anchors::Side;

// Lets code that knows only the SavedPuzzleLister interface ask for the saved puzzles; the choice
// itself is static state of PE_LevelSelectHelper, so this component holds nothing.
class SavedPuzzlesEntry : public Component, public SavedPuzzleLister {
 public:
  void ListSavedPuzzlesNext() override { PE_LevelSelectHelper::ChooseSavedPuzzles(); }
};

void AddProjectName(SceneObject& canvas) {
  SceneObject& column = ui::AddColumn(canvas, 0).SetWidth(250);
  column.Add<Anchors>(Side::Center, Side::End, Insets::All(6));
  ui::AddLabel(column, "Project", {.size = 10}, &Theme::noteText).Object().SetHeight(13);
  SceneObject& name = column.AddChild("Project Name").SetHeight(19);
  // The text starts empty and is handed to PE_ProjectName, which sits on the same object. It does
  // not read tags, so characters in a project's name that look like markup are shown as they are.
  name.Add<PE_ProjectName>(name.Add<Text>("", TextStyle{.size = 14,
                                                        .weight = FontWeight::SemiBold,
                                                        .wraps = false,
                                                        .minSize = 10,
                                                        .readsTags = false}));
}

void BuildEditorMainMenuScene(SceneObject& scene) {
  using Type = MenuPage::Type;
  MenuPage page(scene);
  scene.AddChild("Saved Puzzles Entry").Add<SavedPuzzlesEntry>();
  scene.AddChild("Kept Edits Notice").Add<KeptEditsNotice>();
  // Each item gives the page it leads to, its caption and the name of its icon.
  AddTitleScreen(page, "Puzzle editor",
                 {{Type::EditPuzzle, "Edit Level", "pencil"},
                  {Type::GeneratePuzzle, "Generate", "die"},
                  {Type::AnalyzePuzzles, "Analyze", "bars"},
                  {Type::EditorSavedPuzzles, "Saved Puzzles", "grid"},
                  {Type::GenerateHints, "Test Hints", "hint"},
                  {Type::ChangeProject, "Change Project", "folder"},
                  {Type::Settings, "Settings", "settings"},
                  {Type::Quit, "Quit", "quit"}});
  AddProjectName(page.canvas);
}

void BuildProjectSelectorScene(SceneObject& scene) {
  constexpr float kControlShare = 2.4f;  // Against the 1 of its button.
  WorkPage page(scene, "Projects", {.widestPanel = MenuPage::kNarrow});
  // The selector is made before its controls, because their callbacks capture it. Capturing this
  // reference by reference binds to the component itself, not to the local name, so the callbacks
  // may run after this function has returned, as long as the component lives.
  auto& selector = scene.AddChild("Selector").Add<PE_ProjectSelector>();
  SceneObject& body = *page.AddBody().content;

  SceneObject& open = WorkPage::AddSection(body, "Open a project");
  WorkPage::AddNote(open, "A project keeps its own levels, generated puzzles and saved puzzles.");
  SceneObject& openRow = ui::AddRow(open);
  selector.projectDropdown = &ui::AddDropdown(openRow, "No projects yet");
  // Shares of 2.4 and 1 give the dropdown 2.4 / 3.4, about 71%, of the width that the row divides;
  // the name field below gets the same, so the two rows line up.
  selector.projectDropdown->Object().Add<Flexible>(kControlShare);
  WorkPage::AddAction(
      openRow, "Open", [&selector] { selector.LoadProject(); }, ui::ButtonKind::Accent);

  SceneObject& create = WorkPage::AddSection(body, "Start a new one");
  // The note starts out with what a name needs, and the selector keeps a pointer to it.
  selector.refusal = &WorkPage::AddNote(create, PE_ProjectSelector::kNameNeeds);
  SceneObject& createRow = ui::AddRow(create);
  selector.newProjectField = &ui::AddTextField(createRow, "Project name");
  selector.newProjectField->Object().Add<Flexible>(kControlShare);
  // Submitting the field and pressing Create take the same path; a mere change of the text only
  // has the name checked.
  selector.newProjectField->onSubmit = [&selector](const std::string&) { selector.CreateNew(); };
  selector.newProjectField->onValueChanged = [&selector](const std::string&) {
    selector.CheckName();
  };
  WorkPage::AddAction(
      createRow, "Create", [&selector] { selector.CreateNew(); }, ui::ButtonKind::Accent);

  SceneObject& files = WorkPage::AddSection(body, "Where the files are");
  // The path is the user's own text, so tags are turned off and it appears exactly as it is.
  WorkPage::AddNote(files,
                    PE_PuzzleEditor::GetWorkspaceFolder(Platform::Current().DocumentsFolder()))
      .Set(&TextStyle::readsTags, false);
}

void AddEmptyListNote(SceneObject& scene) {
  // One list scene serves both the saved puzzles and those that pass the analyzer's filters; this
  // shared flag says which is open, so it must be set before the scene is built.
  const bool isSaved = PE_LevelSelectHelper::savedPuzzles;
  SceneObject& card = ui::AddCard(ui::AddCanvas(scene)).SetWidth(240);
  ui::AddLabel(card, isSaved ? "No saved puzzles yet" : "No puzzle passes", ui::kHeading);
  ui::AddParagraph(card,
                   isSaved ? "Press Play in the editor, or Save on a generated puzzle, and it will "
                             "be listed here."
                           : "Go back and widen the filters, or generate more puzzles.",
                   ui::Aligned(ui::kParagraph, HorizontalAlign::Center), &Theme::noteText);
}

void BuildEditorLevelListScene(SceneObject& scene) {
  // The helper goes in ahead of the list, and the pack is looked up after both. LevelManager must
  // exist and know the pack by then, since the result is used at once.
  scene.AddChild("Helper").Add<PE_LevelSelectHelper>();
  BuildLevelListScene(scene);
  if (LevelManager::instance->GetLevelSelect(PE_LevelSelectHelper::kPackId)->levels.empty()) {
    AddEmptyListNote(scene);
  }
}

}  // namespace

// The builders are passed as functions, not called. The names are plain strings, so renaming a
// scene means changing whatever opens it by that name as well.
void AddEditorScenes(Stage& stage) {
  stage.AddScene("EditorMainMenu", BuildEditorMainMenuScene);
  stage.AddScene("EditorProjectSelector", BuildProjectSelectorScene);
  stage.AddScene("EditorPuzzleEditor", BuildPuzzleEditorScene);
  stage.AddScene("EditorPuzzleGenerator", BuildPuzzleGeneratorScene);
  stage.AddScene("EditorPuzzleAnalyzer", BuildPuzzleAnalyzerScene);
  stage.AddScene("EditorPuzzleHints", BuildPuzzleHintsScene);
  stage.AddScene("EditorLevelSelectNew", BuildEditorLevelListScene);
}

}  // namespace lanternfold
