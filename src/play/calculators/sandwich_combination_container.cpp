/*
 * Shows the digit sets for a pressed sandwich clue, with its sum above them as a toggle for the
 * done mark. A press on the board reaches OnCluePressed, which fills the rows, hands the clue to
 * the toggle and highlights the clue's line. The panel and the toggle each point at the clue, and
 * ShowClue and Clear set both pointers together. The highlight is shared through LineHighlight, so
 * hiding the panel or changing the layout may have to remove it too.
 */
#include "play/calculators/sandwich_combination_container.h"

#include "engine/scene/scene.h"
#include "play/calculators/combination_manager.h"
#include "services/orientation.h"

namespace lanternfold {
namespace {

constexpr int kMostSets = 7;
constexpr float kSumHeight = 0.6f;
constexpr float kSumGap = 0.06f;
constexpr float kSumSize = 0.34f;

std::string TitleFor(GridPosition clue, const char* otherwise) {
  // A clue at row 0, column 3 gives "COLUMN 3", and one at row 5, column 0 gives "ROW 5".
  if (clue.row == 0) return "COLUMN " + std::to_string(clue.column);
  return clue.column == 0 ? "ROW " + std::to_string(clue.row) : otherwise;
}

}  // namespace

void SandwichCombinationSumToggle::Initialize(PCO_Sandwich* clue) {
  clue_ = clue;
  text->SetText(clue ? clue->GetText() : "");
  UpdateColor();
}

void SandwichCombinationSumToggle::OnThemeChanged(const Theme& theme) {
  HoverPlate::OnThemeChanged(theme);
  // With no clue the text keeps the ordinary colour.
  const bool done = clue_ && clue_->IsMarkedDone();
  text->SetColor(done ? theme.combinationSumTextDisabled : theme.combinationOuterText);
}

void SandwichCombinationSumToggle::OnPointerDown() {
  if (clue_) clue_->ToggleMarkedDone();
  UpdateColor();
}

SandwichCombinationContainer& SandwichCombinationContainer::AddTo(SceneObject& object) {
  auto& panel = object.Add<SandwichCombinationContainer>();
  panel.BuildCard();
  SceneObject& sum = object.AddChild("SumToggle");
  panel.sumToggle_ = &sum.Add<SandwichCombinationSumToggle>();
  panel.sumToggle_->Dress(kInnerRadius);
  panel.sumToggle_->text =
      &sum.Add<Text>("", TextStyle{.size = kSumSize, .weight = FontWeight::SemiBold});
  panel.BuildList();
  // Clear writes to both the list and the toggle, so it waits until both are built.
  panel.Clear();
  return panel;
}

void SandwichCombinationContainer::OnCluePressed(PCO_Sandwich& clue) {
  // In portrait a second press shows the clue again instead.
  if (clue_ == &clue && IsLandscape()) {
    LineHighlight::Remove();
    return Clear();
  }
  ShowClue(clue);
  clue.ShowLineHighlight();
  IsLandscape() ? Find<CombinationManager>()->ShowContainer(kSandwichStyle) : Show();
}

void SandwichCombinationContainer::OnClueToggled(const PCO_Sandwich& clue) {
  sumToggle_->UpdateColor();
  // Remove acts as well as answers, so it stands last: it runs only when the clue on show has just
  // been marked done, and the list is cleared only if it returns true.
  if (clue_ == &clue && clue.IsMarkedDone() && LineHighlight::Remove()) Clear();
}

void SandwichCombinationContainer::Clear() {
  clue_ = nullptr;
  ShowText(kIdleTitle, "click on a sandwich clue to see possible combinations");
  sumToggle_->Initialize(nullptr);
}

void SandwichCombinationContainer::ShowClue(PCO_Sandwich& clue) {
  clue_ = &clue;
  ShowRows(TitleFor(clue.GetPosition(), kIdleTitle), clue.GetPossibleCombinations(),
           clue.GetConsideredCombinations(), clue.SetsOnTheGrid(),
           [&clue](int index) { clue.ToggleConsideredCombination(index); });
  sumToggle_->Initialize(&clue);
}

void SandwichCombinationContainer::Setup(Vec2 size) {
  LayOut(size, kSumHeight, kMostSets);
  Rect sum = Body();
  // Of the 0.6 kept above the list the toggle fills the upper 0.54, which leaves a gap of 0.06.
  sum.min.y = sum.max.y - kSumHeight + kSumGap;
  sumToggle_->Object().Fill(sum);
}

void SandwichCombinationContainer::Hide() {
  // The state is read before the base class hides the panel. A panel that was not slid in leaves
  // the highlight alone.
  if (IsSlidIn()) LineHighlight::Remove();
  CalculatorPanel::Hide();
}

void SandwichCombinationContainer::OnResolutionChanged() {
  CalculatorPanel::OnResolutionChanged();
  // In portrait with the panel away, the highlight would mark a line whose clue is not on show.
  if (!IsLandscape() && !IsSlidIn()) LineHighlight::Remove();
}

}  // namespace lanternfold
