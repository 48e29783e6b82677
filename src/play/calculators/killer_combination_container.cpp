/*
 * Turns the selected cells into a list of digit sets, a combined sum or a hint, and switches the
 * same panel to a free calculator. Initialize comes before any selection, because it stores the
 * host and makes the clues that the selection is looked up in. A selection then passes through
 * SelectedCages to ShowClue, ShowTotal or Clear, while a choice on the number pads goes to
 * ShowCalculation. The pointer clue_ tells whose rows are on show, and each display that belongs
 * to no cage sets it to null.
 */
#include "play/calculators/killer_combination_container.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "services/orientation.h"
#include "solving/combinations.h"
#include "support/debug_log.h"
#include "support/lists.h"

namespace lanternfold {
namespace {

constexpr const char* kBackIcon = "icons/back";
constexpr float kToggleSide = 0.38f;
constexpr float kToggleIconSide = 0.28f;
// On a card no wider than this, the title makes way for the toggle.
constexpr float kNarrowWidth = 4;
constexpr float kNarrowTitleShift = -0.25f;

}  // namespace

KillerCombinationContainer& KillerCombinationContainer::AddTo(SceneObject& object) {
  auto& panel = object.Add<KillerCombinationContainer>();
  panel.BuildCard();
  panel.BuildList();
  SceneObject& toggle = AddKey(object, "KillerContainerToggle", {kToggleSide, kToggleSide},
                               [&panel] { panel.ToggleMode(); });
  panel.containerToggle_ = &toggle;
  panel.toggleIcon_ = &AddIcon(toggle, kCalculatorIcon, kToggleIconSide, &Theme::givenText);
  // The list must exist by now, because Build already reports a cover of 0 and 0, which reaches
  // LeaveListEdges.
  panel.pads_.Build(
      object, [&panel] { panel.ShowCalculation(); },
      [&panel](float left, float right) { panel.LeaveListEdges(left, right); });
  return panel;
}

void KillerCombinationContainer::Initialize(const CalculatorHost& host) {
  host_ = &host;
  const PuzzleGrid& puzzle = host.GetPuzzle();
  largestDigit_ = puzzle.GetHighestDigit();
  ClueWorking& working = host.GetClueWorking();
  // Flags and clues are emptied together and refilled in cage order, so one index serves the cage,
  // its clue and its flags. Earlier strike-outs are dropped.
  working.cages.clear();
  clues_.clear();
  for (const Cage& cage : puzzle.cages) {
    clues_.emplace_back(puzzle.GetCageValue(cage), cage.GetNumCells(),
                        cage.GetTopLeftPosition().value_or(GridPosition{}), working, largestDigit_);
  }
  // This also resets clue_, which would otherwise point at a clue that clues_.clear() destroyed.
  Clear();
}

void KillerCombinationContainer::Remove() {
  if (auto* button = Find<KillerMobileButton>()) button->Object().Destroy();
  Object().Destroy();
  DebugLog("DESTROY KILLER COMBINATION CONTAINER");
}

// Only a screen narrower than the threshold ends the free calculator: at the threshold itself the
// panel is laid out for portrait, yet a tap keeps the calculator.
void KillerCombinationContainer::OnCellSelected() {
  const bool isNarrow = Camera::Aspect() < kLandscapeAspect;
  // SetMode calls ShowSelection itself once the mode has changed. With the calculator kept on,
  // ShowSelection returns at once.
  IsCalculator() && isNarrow ? SetMode(Mode::Cage) : ShowSelection();
}

void KillerCombinationContainer::ShowSelection() {
  if (IsCalculator()) return;
  const auto cages = SelectedCages();
  // A single cage shows its clue even when only some of its cells are selected.
  if (cages.size() == 1) return ShowClue(ClueOf(*cages.front()));

  int cagedCells = 0;
  for (const Cage* cage : cages) cagedCells += cage->GetNumCells();
  // Every selected cell is known to lie in one of these cages, so equal counts mean that the cages
  // are selected whole. Cages of two and three cells need all five cells; with four selected the
  // hint appears instead.
  const bool allAreWhole =
      !cages.empty() && cagedCells == std::ssize(host_->GetSelectedPositions());
  allAreWhole ? ShowTotal(cages) : Clear();
}

// None unless every selected cell lies in a cage whose sum the player can see.
std::vector<const Cage*> KillerCombinationContainer::SelectedCages() const {
  const auto fog = host_->GetCurrentFogPositions();
  std::vector<const Cage*> cages;
  for (const GridPosition selected : host_->GetSelectedPositions()) {
    const Cage* cage = host_->GetPuzzle().GetCageAtPosition(selected);
    if (!cage || cage->hideSum) return {};
    if (std::ranges::any_of(fog, [&](GridPosition at) { return cage->Contains(at); })) return {};
    // ShowSelection adds up the cells of each entry, so a cage with several selected cells must be
    // listed once.
    AddUnique(cages, cage);
  }
  return cages;
}

KillerClue& KillerCombinationContainer::ClueOf(const Cage& cage) {
  // The cage's offset in the puzzle's list is its clue's index, so `cage` must refer to an element
  // of that list and not to a copy.
  return clues_[&cage - host_->GetPuzzle().cages.data()];
}

KillerClue* KillerCombinationContainer::GetClueAtPosition(GridPosition pos) {
  const Cage* cage = host_->GetPuzzle().GetCageAtPosition(pos);
  return cage ? &ClueOf(*cage) : nullptr;
}

void KillerCombinationContainer::ShowClue(KillerClue& clue) {
  // Selecting another cell of the same cage leaves the rows as they are. After a total, a
  // calculation or a hint clue_ is null, so the rows are then built again.
  if (clue_ == &clue) return;
  clue_ = &clue;
  ShowSetsOnTheGrid("SUM: " + std::to_string(clue.value), clue, [this](int set) {
    clue_->ToggleConsideredCombination(set);
    SetSummary(clue_->Summary());
  });
  SetSummary(clue.Summary());
}

void KillerCombinationContainer::ShowSetsOnTheGrid(std::string title, const KillerClue& clue,
                                                   const std::function<void(int)>& onToggled) {
  ShowRows(std::move(title), clue.GetPossibleCombinations(), clue.GetConsideredCombinations(),
           clue.SetsOnTheGrid(), onToggled);
}

void KillerCombinationContainer::ShowTotal(const std::vector<const Cage*>& cages) {
  int total = 0;
  for (const Cage* cage : cages) total += ClueOf(*cage).value;
  clue_ = nullptr;
  ShowText(kIdleTitle, CombinedSumMessage(total));
  SetSummary("combined sum\n" + std::to_string(total));
}

void KillerCombinationContainer::ShowCalculation() {
  // The free calculator's sets are struck out nowhere that lasts.
  ClueWorking scratch;
  // The clue and its flags end with this call, so the callback below captures neither.
  const KillerClue clue(pads_.CalculatorSum(), pads_.CalculatorDigits(), {}, scratch,
                        largestDigit_);
  clue_ = nullptr;
  // The test is on the sets that fit the grid. On a grid of six, 12 in two digits gives 39, 48 and
  // 57, none of which fits, so the message appears. The empty title leaves its place to the menu
  // buttons.
  if (clue.SetsOnTheGrid().empty()) {
    ShowText("", "no possible combination of " + std::to_string(clue.digits) + " digits sums to " +
                     std::to_string(clue.value));
  } else {
    ShowSetsOnTheGrid("", clue, [](int) {});
  }
}

void KillerCombinationContainer::Clear() {
  clue_ = nullptr;
  ShowText(kIdleTitle, "click on a cage to see possible combinations");
  SetSummary("no cage selected");
}

void KillerCombinationContainer::SetSummary(std::string text) {
  // Without a portrait button the summary is dropped.
  if (auto* button = Find<KillerMobileButton>()) button->UpdateText(std::move(text));
}

void KillerCombinationContainer::SetMode(Mode mode) {
  if (mode_ == mode) return;
  // The mode changes before anything is shown, because ShowSelection does nothing while the
  // calculator is on.
  mode_ = mode;
  pads_.SetShown(IsCalculator());
  // SetCalculatorOnlyMode destroys the toggle, and the icon was added to it, so the icon is
  // touched only while the toggle exists.
  if (containerToggle_) {
    toggleIcon_->SetSprite(Sprite::Named(IsCalculator() ? kBackIcon : kCalculatorIcon));
  }
  IsCalculator() ? ShowCalculation() : ShowSelection();
}

void KillerCombinationContainer::SetCalculatorOnlyMode() {
  DebugLog("calculator only");
  containerToggle_->Destroy();
  SetMode(Mode::Calculator);
}

void KillerCombinationContainer::ShowIn(Mode mode) {
  SetMode(mode);
  Show();
}

void KillerCombinationContainer::Setup(Vec2 size) {
  LayOut(size, 0, solving::Combinations::kCapacity);
  const Vec2 title{size.x > kNarrowWidth ? 0 : kNarrowTitleShift, title_->Object().Position().y};
  title_->Object().SetPosition(ToVec3(title));
  pads_.LayOut(title, ListBox());
  // Half the toggle's side is 0.19, so its right edge meets the edge of the body.
  if (containerToggle_) containerToggle_->SetPosition({Body().max.x - kToggleSide / 2, title.y});
}

void KillerCombinationContainer::Hide() {
  pads_.ClosePads();
  CalculatorPanel::Hide();
}

bool KillerCombinationContainer::TakesKeys() const {
  // An open pad is not enough: a panel scaled to nothing, or one not slid in while in portrait,
  // must leave the keys alone.
  const bool isOnScreen = Object().Scale().x != 0 && (IsLandscape() || IsSlidIn());
  return isOnScreen && pads_.IsPadOpen();
}

void KillerCombinationContainer::OnResolutionChanged() {
  CalculatorPanel::OnResolutionChanged();
  // Without the toggle, landscape offers no way back from the mode that a tap in portrait chose.
  if (!containerToggle_ && IsLandscape()) SetMode(Mode::Calculator);
}

}  // namespace lanternfold
