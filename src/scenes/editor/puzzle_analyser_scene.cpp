/*
 * Builds the analyzer, where the author narrows down a level's graded puzzles and opens the list
 * of those that pass. AnalyserScreen does the work; the scene fills its pointers to sliders,
 * switches and panels, and its buttons call back into it. AnalyserGuidance reads the screen's
 * state in each update to choose the advice and to enable Play.
 */
#include "editor/screens/grades/analyser_screen.h"
#include "scenes/editor/editor_scenes.h"
#include "scenes/editor/technique_panel.h"
#include "scenes/editor/work_page.h"

namespace lanternfold {
namespace {

// A row of the slider table. The pointer to member names the field of AnalyserScreen that receives
// the slider, so a new filter needs its field there and one line in the table.
struct SliderRow {
  Slider* AnalyserScreen::*slider;
  const char* label;
  float min, max, first;
};

// At first they let every graded puzzle through.
constexpr SliderRow kSliderRows[] = {
    {&AnalyserScreen::minDifficulty, "Lowest difficulty", 1, 10, 1},
    {&AnalyserScreen::maxDifficulty, "Highest difficulty", 1, 10, 10},
    {&AnalyserScreen::minGivens, "Fewest givens", 0, kCellCount, 0},
    {&AnalyserScreen::maxGivens, "Most givens", 0, kCellCount, kCellCount},
    {&AnalyserScreen::numPerDifficulty, "Best per difficulty", 1, 50, 10}};

// Keeps the author told what to do next, and the list's button dim while it has nothing to open.
class AnalyserGuidance : public Component {
 public:
  AnalyserGuidance(const AnalyserScreen& screen, Text& label, Button& play)
      : screen_(screen), label_(label), play_(play) {}

  void Update() override {
    constexpr float kDim = 0.45f;
    // Read afresh in each update, so Play follows the analysis file without being told of a
    // change.
    const bool isFound = screen_.Info().analysisFileFound;
    play_.SetInteractable(isFound);
    play_.Object().SetOpacity(isFound ? 1 : kDim);
    // The text is set only when it differs, which spares the label a change in every frame.
    if (label_.GetText() != Words()) label_.SetText(Words());
  }

 private:
  const char* Words() const {
    const PE_AnalyserInfo& info = screen_.Info();
    // The order matters: a level without puzzles gets this advice whatever else is going on, and a
    // running analysis hides whether an earlier file was found.
    if (info.numGenerated == 0) return "This level has no puzzles yet. Make some in the generator.";
    if (screen_.IsAnalyzing()) return "Gathering the grades…";
    return info.analysisFileFound ? "Play lists the puzzles that pass your filters."
                                  : "Analyze gathers the grades of this level's puzzles.";
  }

  const AnalyserScreen& screen_;
  Text& label_;
  Button& play_;
};

Slider& AddSliderRow(SceneObject& card, const SliderRow& setup) {
  SceneObject& row = ui::AddRow(card, 24, 6);
  ui::AddLabel(row, setup.label, {.size = 11, .horizontal = HorizontalAlign::Left})
      .Object()
      .SetWidth(98);
  Slider& slider = ui::AddSlider(row, {setup.min, setup.max, 1});
  slider.Object().SetName(setup.label);
  slider.Object().Add<Flexible>();
  // Set before the number's layout is added below, so the first number shown is already the
  // starting value, such as 10 for the highest difficulty.
  slider.SetValue(setup.first);

  // A slider that moves changes the layout, whether the author or the screen moved it.
  Text& number = ui::AddLabel(
      row, "", {.size = 12, .weight = FontWeight::SemiBold, .horizontal = HorizontalAlign::Right});
  // The number is written during layout and not in a callback of the slider, which leaves the
  // slider's own callback free. The cast drops any fraction.
  number.Object().SetWidth(18).Add<CustomLayout>([&slider, &number](SceneObject&) {
    number.SetText(std::to_string(static_cast<int>(slider.Value())));
  });
  return slider;
}

Toggle& AddSwitch(SceneObject& card, const char* label) {
  Toggle& toggle = ui::AddToggle(card, label);
  // Only the size changes; the rest of the label's style stays as AddToggle made it.
  toggle.label->Set(&TextStyle::size, 11);
  return toggle;
}

}  // namespace

void BuildPuzzleAnalyzerScene(SceneObject& scene) {
  WorkPage page(scene, "Analyzer", {.widestPanel = 480});
  auto& screen = scene.AddChild("Analyser").Add<AnalyserScreen>();

  SceneObject& body = *page.AddBody().content;
  screen.levelInfo = &WorkPage::AddLevelReport(body);
  SceneObject& filters = WorkPage::AddSection(body, "Which puzzles to list");
  // The dot binds tighter than the member access through a pointer, so this reads as
  // screen.*(row.slider): the row names the field and the new slider is stored in it.
  for (const SliderRow& row : kSliderRows) screen.*row.slider = &AddSliderRow(filters, row);
  screen.givenMatch = &AddSwitch(filters, "Givens are just the cells marked Given");
  screen.emptyMatch = &AddSwitch(filters, "Cells marked Empty start empty");
  screen.techniquesPanel = &AddTechniquePanel(
      body,
      "A puzzle passes when its grade names every required technique and no rejected one. The "
      "generator's own grades name none.");

  Text& guidance = page.AddGuidance();
  SceneObject& actions = page.AddButtonRow();
  WorkPage::AddAction(
      actions, "Analyze", [&screen] { screen.AnalyzePuzzles(); }, ui::ButtonKind::Accent);
  WorkPage::AddAction(actions, "Stop", [&screen] { screen.StopAnalyzing(); });
  Button& play = WorkPage::AddAction(
      actions, "Play", [&screen] { screen.PlayButton(); }, ui::ButtonKind::Accent);
  // The guidance is attached last because it needs the finished label and the Play button. It
  // keeps references to both and to the screen, so all three have to stay as long as it does.
  guidance.Object().Add<AnalyserGuidance>(screen, guidance, play);
}

}  // namespace lanternfold
