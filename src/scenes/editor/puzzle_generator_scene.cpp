/*
 * Builds the scene that makes puzzles from a saved level and shows the grids it is handed on a
 * read-only board. The option toggles write straight into the generator's settings, while the
 * rejected techniques are read through a callback when the generator asks for them. The buttons
 * call the generator, and GeneratorGuidance turns its state into the sentence above them. The
 * callbacks hold the board, generator and technique card by reference, so those objects have to
 * last as long as the callbacks can run.
 */
#include <span>

#include "editor/screens/grades/pe_technique_toggle.h"
#include "editor/screens/pe_puzzle_generator.h"
#include "engine/layout/grid_layout.h"
#include "scenes/editor/editor_scenes.h"
#include "scenes/editor/technique_panel.h"
#include "scenes/editor/work_page.h"

namespace lanternfold {
namespace {

using generator::Settings;

// Pointing to a member instead of a variable lets the tables be constants. AddOptions binds them
// to one Settings object.
struct Option {
  bool Settings::*setting;
  const char* label;
};

constexpr Option kSymmetries[] = {{&Settings::rotate180, "Half turn"},
                                  {&Settings::rotateAll, "Quarter turns"},
                                  {&Settings::mirrorHorizontal, "Left and right"},
                                  {&Settings::mirrorVertical, "Top and bottom"},
                                  {&Settings::mirrorAll, "Both mirrors"},
                                  {&Settings::mirrorAndRotate, "Mirrors and turns"},
                                  {&Settings::random, "No symmetry"}};

constexpr Option kSources[] = {{&Settings::givenMatchesOnly, "Only the givens I marked"},
                               {&Settings::premadeGrids, "Take solutions from ValidGrids"}};

// Keeps the author told what to do next, and why a run ended by itself.
class GeneratorGuidance : public Component {
 public:
  GeneratorGuidance(const PE_PuzzleGenerator& generator, Text& label)
      : generator_(generator), label_(label) {}

  // Polls the generator, and compares first so that the label's text is replaced only when the
  // sentence has changed.
  void Update() override {
    const std::string_view words = Words();
    if (label_.GetText() != words) label_.SetText(std::string(words));
  }

 private:
  std::string_view Words() const {
    // Trouble counts only during a run and Failure only outside one. In both states the
    // generator's own message goes before the standing advice.
    if (generator_.IsGenerating()) {
      if (!generator_.Trouble().empty()) return generator_.Trouble();
      return "Puzzles are saved as found. Analyze lists them.";
    }
    if (!generator_.Failure().empty()) return generator_.Failure();
    return "Start makes puzzles from the level as it was last saved.";
  }

  const PE_PuzzleGenerator& generator_;
  Text& label_;
};

void AddOptions(SceneObject& card, Settings& settings, std::span<const Option> options,
                int columns) {
  // Cells start with no width and are widened to share the row. Seven symmetries in two columns
  // take four rows, 4 * 23 = 92 units high.
  SceneObject& grid = card.AddChild();
  grid.Add<GridLayout>(GridLayout::Options{.cellSize = {0, 23},
                                           .spacing = {4, 0},
                                           .columns = columns,
                                           .widensCells = true,
                                           .fitsContent = true});
  for (const Option& option : options) {
    // For the first symmetry this is settings.rotate180 itself, not a copy. The toggle starts from
    // its value and later writes to it, so `settings` must outlive the toggle. Turning one option
    // on leaves the others as they are.
    bool& setting = settings.*option.setting;
    Toggle& toggle = ui::AddToggle(grid, option.label, setting);
    toggle.label->Set(&TextStyle::size, 11);
    toggle.onValueChanged = [&setting](bool on) { setting = on; };
  }
}

}  // namespace

void BuildPuzzleGeneratorScene(SceneObject& scene) {
  WorkPage page(scene, "Generator", {.largestBoard = WorkPage::kFullBoard});
  PE_PuzzleManager& board = page.AddBoard();
  board.allowEdit = false;
  auto& generator = scene.AddChild("Generator").Add<PE_PuzzleGenerator>();
  generator.levelName = PE_PuzzleManager::LEVEL_NAME;
  generator.showGrid = [&board](const PE_PuzzleGrid& grid) { board.PopulateBoard(grid); };

  SceneObject& body = *page.AddBody().content;
  generator.levelInfo = &WorkPage::AddLevelReport(body);
  SceneObject& options = WorkPage::AddSection(body, "Pattern of the givens");
  AddOptions(options, generator.settings, kSymmetries, 2);
  ui::AddPlate(options, &Theme::toolBackground, 0).Object().SetHeight(1);
  AddOptions(options, generator.settings, kSources, 1);
  SceneObject& techniques =
      AddTechniquePanel(body,
                        "In the partial styles, a dot, X or V is taken out only if the enabled "
                        "techniques still solve the puzzle.");
  // Reads the toggles at the time of the call, so answers changed after the scene was built still
  // count.
  generator.rejectedTechniques = [&techniques] {
    return PE_TechniqueToggle::CodesIn(techniques, PE_TechniqueToggle::ToggleState::Rejected);
  };

  Text& guidance = page.AddGuidance();
  guidance.Object().Add<GeneratorGuidance>(generator, guidance);
  SceneObject& actions = page.AddButtonRow();
  WorkPage::AddAction(
      actions, "Start", [&generator] { generator.Generate(); }, ui::ButtonKind::Accent);
  WorkPage::AddAction(actions, "Stop", [&generator] { generator.StopGenerating(); });
  WorkPage::AddAction(actions, "Analyze", [&generator] { generator.TestPuzzles(); });
}

}  // namespace lanternfold
