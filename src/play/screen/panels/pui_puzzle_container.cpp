/*
 * Fits the board to its panel in two separate steps: Start sets the inner container once from the
 * puzzle's bounds, and Repaint scales the outer one whenever the panel changes.
 */
#include "play/screen/panels/pui_puzzle_container.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "play/play_commands.h"
#include "support/debug_log.h"

namespace lanternfold {
namespace {

constexpr float kCellAtOrigin = 5;
constexpr float kBoardDepth = 40;

float Middle(int first, int last) { return static_cast<float>(first + last) / 2; }

}  // namespace

PUI_PuzzleContainer& PUI_PuzzleContainer::Build(SceneObject& object) {
  SceneObject& outer = object.AddChild("OuterContainer");
  return object.Add<PUI_PuzzleContainer>(outer, outer.AddChild("InnerContainer"));
}

void PUI_PuzzleContainer::Start() {
  PuzzleUIContainer::Start();
  const PuzzleGrid& puzzle = Manager().GetPuzzle();
  // Without cells the inner container keeps the scale and position it was built with.
  if (puzzle.cells.empty()) return;

  const GridPosition topLeft = puzzle.GetTopLeftPosition();
  const GridPosition bottomRight = puzzle.GetBottomRightPosition();
  const auto span = static_cast<float>(
      std::max(bottomRight.row - topLeft.row, bottomRight.column - topLeft.column) + 1);
  // Rows and columns 1 to 6 have their middle at 3.5, so the offset is (1.5, -1.5) cells, and
  // divided by the span of 6 it is (0.25, -0.25). The signs differ because rows count downwards
  // while y goes up.
  const Vec3 toCentre{kCellAtOrigin - Middle(topLeft.column, bottomRight.column),
                      Middle(topLeft.row, bottomRight.row) - kCellAtOrigin};
  innerContainer_.SetScale(1 / span).SetPosition(toCentre / span);
  // Set on the object alone, so GetPosition still returns the depth that the layout gave.
  Object().SetPosition(ToVec3(GetPosition().XY(), kBoardDepth));
  DebugLog("top left: ", topLeft.ToString(), ", bottom right: ", bottomRight.ToString());
}

void PUI_PuzzleContainer::Repaint() { outerContainer_.SetScale(std::min(GetWidth(), GetHeight())); }

}  // namespace lanternfold
