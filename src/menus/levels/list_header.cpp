/*
 * Sizes and places the items of the row above the level list from the widths of the panel and the
 * camera's view. Both are read at the moment of the call, so a placed item does not follow a later
 * change by itself.
 */
#include "menus/levels/list_header.h"

#include <algorithm>

#include "engine/camera.h"
#include "menus/levels/level_select_viewer.h"

namespace lanternfold {
namespace {

constexpr float kWidestPair = 8.1f;  // The counter with all its medals, a gap and the toggle.
constexpr float kLargestScale = 0.76f;

}  // namespace

float HeaderWidth() {
  constexpr float kBorders = 2 * LevelSelectViewer::kPanelBorder;
  return std::min(LevelSelectViewer::Width() + kBorders, Camera::VisibleWidth() - kBorders);
}

void PlaceInHeader(SceneObject& item, HeaderSide side) {
  const float scale = std::min(kLargestScale, HeaderWidth() / kWidestPair);
  // In a row 4.05 wide the scale is 0.5, so an item 2 wide takes 1 and goes to 1.525 on the right,
  // half its width short of the row's end at 2.025.
  const float x = static_cast<float>(side) * (HeaderWidth() - item.Size().x * scale) / 2;
  item.SetScale(scale).SetPosition({x, item.Position().y, -1});
}

}  // namespace lanternfold
