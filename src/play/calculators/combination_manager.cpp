/*
 * Decides which calculators the puzzle keeps, gives each a tab, and lays them out.
 * BuildCalculators must have set both containers before Initialize, which removes the unneeded
 * ones and records the rest in activeContainers_. Choosing a tab, resizing and turning the screen
 * all end in Arrange, which derives scales, tab positions and highlights from that list and
 * currentContainer_.
 */
#include "play/calculators/combination_manager.h"

#include <algorithm>

#include "engine/input/box_collider.h"
#include "engine/scene/scene.h"
#include "play/calculators/calculator_templates.h"
#include "services/orientation.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr float kTabPitch = 0.5f;
constexpr Vec2 kTabSize{0.46f, 0.5f};
constexpr float kTabRadius = 0.1f;
constexpr float kTabMargin = 0.18f;  // Clear of the card's round corner.
constexpr float kTabTuck = 0.1f;     // How much of a tab the card covers.
constexpr float kTabDropAtRest = 0.06f;
constexpr float kTabIconSide = 0.27f;

}  // namespace

CombinationSelectButton& CombinationSelectButton::AddTo(SceneObject& parent,
                                                        std::string_view style) {
  SceneObject& tab = parent.AddChild(std::string(style) + " tab").SetSize(kTabSize);
  auto& button = tab.Add<CombinationSelectButton>();
  button.style_ = style;
  button.backgroundSR_ = &tab.Add<SpriteRenderer>(Sprite::Plate(kTabRadius));
  tab.Add<BoxCollider>();
  // The card covers the lowest 0.1 of the tab, so the icon is raised by half of that to sit in the
  // middle of the visible part.
  AddIcon(tab, "StyleIcons/" + std::string(style), kTabIconSide, &Theme::combinationOuterText)
      .Object()
      .SetPosition({0, kTabTuck / 2});
  return button;
}

void CombinationSelectButton::SetActive(bool isActive) {
  isActive_ = isActive;
  OnThemeChanged(CurrentTheme());
}

void CombinationSelectButton::OnThemeChanged(const Theme& theme) {
  backgroundSR_->SetColor(isActive_ ? theme.combinationOuterContainer : theme.combinationSum);
}

void CombinationSelectButton::OnPointerDown() { Find<CombinationManager>()->ShowContainer(style_); }

void CombinationManager::Initialize(const CalculatorHost& host) {
  if (host.GetPuzzle().HasStyleConstraint(kSandwichStyle)) {
    Keep(kSandwichStyle, *sandwichContainer);
  } else {
    sandwichContainer->Object().Destroy();
  }
  InitializeKiller(host);
  Arrange();
}

void CombinationManager::InitializeKiller(const CalculatorHost& host) {
  const PuzzleGrid& puzzle = host.GetPuzzle();
  // A puzzle can ask for the calculator outright, even if no cage shows a sum; it then runs in
  // calculator-only mode. Otherwise it needs both the killer style and at least one visible sum.
  const bool isAskedFor = puzzle.HasCustomString("showKillerCalculator");
  // With no cages, all_of is true, so this is false.
  const bool showsSums = !std::ranges::all_of(puzzle.cages, &Cage::hideSum);
  // Doubled digits break the sums that the calculator knows.
  if (puzzle.HasStyleConstraint("doublers") ||
      !(isAskedFor || (showsSums && puzzle.HasStyleConstraint(kKillerStyle)))) {
    return killerContainer->Remove();
  }
  killerContainer->Initialize(host);
  Keep(kKillerStyle, *killerContainer);
  if (!showsSums) killerContainer->SetCalculatorOnlyMode();
  if (auto* button = Find<KillerMobileButton>(); button && isAskedFor) button->HideCageButton();
}

void CombinationManager::Keep(std::string_view style, CalculatorPanel& panel) {
  // The first calculator kept is the one on show, so the sandwich calculator wins when the puzzle
  // has both.
  if (activeContainers_.empty()) currentContainer_ = style;
  activeContainers_.push_back({style, &panel, &CombinationSelectButton::AddTo(Object(), style)});
}

void CombinationManager::Setup(Vec2 size) {
  Object().SetSize(size);
  Arrange();
}

void CombinationManager::ShowContainer(std::string_view style) {
  const auto kept = std::ranges::find(activeContainers_, style, &Kept::style);
  if (kept == activeContainers_.end()) return;
  // Takes the kept view rather than the argument, whose text may not outlive the call.
  currentContainer_ = kept->style;
  Arrange();
  CloseHintPanel();
}

void CombinationManager::ShowTheOther() {
  // With a single calculator, the other one isn't found and ShowContainer returns without touching
  // the layout or the hint panel.
  ShowContainer(currentContainer_ == kSandwichStyle ? kKillerStyle : kSandwichStyle);
}

void CombinationManager::Arrange() {
  const Vec2 corner = Object().Box().max;
  // Tabs run leftwards from the top right corner. On a card 4 by 5 around the origin, the first is
  // centred at (1.59, 2.65) and the second 0.5 further left, which leaves 0.04 between them.
  Vec3 tab{corner.x - kTabMargin - kTabSize.x / 2, corner.y + kTabSize.y / 2 - kTabTuck};
  for (const auto& [style, panel, button] : activeContainers_) {
    const bool isCurrent = style == currentContainer_;
    panel->Setup(Object().Size());
    // In portrait both panels keep full scale, because their own slide position hides them. In
    // landscape both stand in the same place, so scale 0 hides the one not chosen.
    panel->Object().SetScale(isCurrent || !IsLandscape() ? 1 : 0);
    button->Object().SetScale(IsLandscape() ? 1 : 0);
    button->Object().SetPosition(tab - Vec3{0, isCurrent ? 0 : kTabDropAtRest});
    button->SetActive(isCurrent);
    tab.x -= kTabPitch;
  }
}

void BuildCalculators(SceneObject& root) {
  auto& manager = root.Add<CombinationManager>();
  manager.sandwichContainer = &SandwichCombinationContainer::AddTo(root.AddChild("Sandwich"));
  manager.killerContainer = &KillerCombinationContainer::AddTo(root.AddChild("Killer"));
}

}  // namespace lanternfold
