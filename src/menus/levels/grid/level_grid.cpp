/*
 * Fills a grid with one button for each level of a pack and fits the sizes to the screen.
 * OnCreated must add the layout first, since UpdateButtonSize writes through content_, and the
 * same method runs again on each change of resolution.
 */
#include "menus/levels/grid/level_grid.h"

#include "engine/camera.h"
#include "menus/levels/grid/level_select_button.h"
#include "progress/level_select.h"
#include "services/orientation.h"

namespace lanternfold {
namespace {

struct GridMetrics {
  float cellSize, sideMargin, topMargin;
};

constexpr GridMetrics kTall{60, 10, 60}, kPortrait{65, 10, 70}, kLandscape{100, 50, 60};
constexpr float kSpacingPerCellSize = 0.06f;

}  // namespace

void LevelGrid::OnCreated() {
  content_ = &Object().Add<GridLayout>(GridLayout::Options{.fitsContent = true});
  int number = 0;
  for (const LevelInfo& level : pack_.levels) {
    // Numbers follow the pack's order and start at 1, as the counter rises before it is passed.
    Object().AddChild(level.levelName).Add<LevelSelectButton>(pack_, level, ++number);
  }
  UpdateButtonSize();
}

void LevelGrid::UpdateButtonSize() {
  // The tall test comes first, so a tall screen with an aspect of 1 or less gets kTall, not
  // kPortrait.
  const GridMetrics& metrics = IsTallScreen()          ? kTall
                               : Camera::Aspect() <= 1 ? kPortrait
                                                       : kLandscape;
  content_->options.cellSize = {metrics.cellSize, metrics.cellSize};
  // A cell size of 60 gives a spacing of 3.6, and 100 gives 6.
  content_->options.spacing = content_->options.cellSize * kSpacingPerCellSize;
  scrollArea_.insets.left = scrollArea_.insets.right = metrics.sideMargin;
  scrollArea_.insets.top = metrics.topMargin;
  InvalidateLayout();
}

}  // namespace lanternfold
