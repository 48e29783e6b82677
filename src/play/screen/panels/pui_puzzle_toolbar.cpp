/*
 * Shares out the strip's width: Repaint places the killer button at the right end first and then
 * scales the style icons to the width it leaves them.
 */
#include "play/screen/panels/pui_puzzle_toolbar.h"

#include <algorithm>

#include "play/calculators/calculator_templates.h"
#include "play/play_commands.h"
#include "play/screen/layout/screen_layout.h"
#include "play/screen/title/style_icon.h"

namespace lanternfold {
namespace {

constexpr float kGapBeforeButton = 0.2f;

}  // namespace

PUI_PuzzleToolbar& PUI_PuzzleToolbar::Build(SceneObject& object) {
  SceneObject& killerButton = object.AddChild("KillerMobileButton");
  BuildKillerMobileButton(killerButton);
  auto& icons = object.AddChild("StyleIcons").Add<StyleIcon>();
  return object.Add<PUI_PuzzleToolbar>(killerButton, icons);
}

void PUI_PuzzleToolbar::Repaint() {
  const float room = std::max(GetWidth() - PlaceKillerButton(), 0.0f);
  // Keeps the division below from a count of zero, and comes after the button has been placed.
  if (icons_.GetNumIcons() == 0) return;
  icons_.Object()
      .SetScale(std::min(room / static_cast<float>(icons_.GetNumIcons()), GetHeight()))
      .SetPosition({(GetHeight() - GetWidth()) / 2, 0});
}

float PUI_PuzzleToolbar::PlaceKillerButton() {
  const PuzzleGrid& puzzle = Manager().GetPuzzle();
  const bool isKiller = puzzle.HasStyleConstraint("killer");
  // In a toolbar of 6 by 0.5 the button is 1.725 wide with its centre at 2.1375, and a killer
  // puzzle leaves 4.075 for the icons.
  const float buttonWidth = kSummaryButtonAspect * GetHeight();
  if (killerMobileButton_) {
    const bool shows = isKiller || puzzle.HasCustomString("showKillerCalculator");
    killerMobileButton_->SetScale(shows ? GetHeight() : 0)
        .SetPosition({(GetWidth() - buttonWidth) / 2, 0});
  }
  return isKiller ? buttonWidth + kGapBeforeButton : 0;
}

}  // namespace lanternfold
