/*
 * Turns presses and drags near a cell's corners into line drawing along the grid. AddTo builds the
 * corner colliders as disabled children of a cell and registers them with it, and UpdateCollider
 * then switches them as the tool changes. An enabled collider hands itself to the board host when
 * the pointer rules, whose state all corner colliders share, accept the press or drag. GetPoint
 * tells which grid corner it stands for.
 */
#include "board/cells/cell_object_border_collider.h"

#include "board/board_geometry.h"
#include "board/cells/cell_object.h"
#include "board/cells/pointer_rules.h"
#include "engine/input/box_collider.h"
#include "engine/scene/run_state.h"
#include "engine/scene/scene.h"

namespace lanternfold {
namespace {

using BorderType = CellObjectBorderCollider::BorderType;

// Small enough for a diagonal drag to pass between the two other corners of a cell.
constexpr Vec2 kHitSize{0.6f, 0.6f};

PointerRules borderPointer;
const RunState kRunState{borderPointer};

// From a cell to the cell whose top-left corner the border is.
GridPosition StepTo(BorderType border) {
  const bool isBottom =
      border == BorderType::BottomLeftCorner || border == BorderType::BottomRightCorner;
  const bool isRight =
      border == BorderType::TopRightCorner || border == BorderType::BottomRightCorner;
  // The first number counts downwards and the second to the right, so BottomRightCorner gives {1,
  // 1}. The edge types match neither test and give {0, 0}, like the top left corner.
  return {isBottom ? 1 : 0, isRight ? 1 : 0};
}

bool IsServedByLaterCell(const CellObject& cell, BorderType corner) {
  const auto hasCellAt = [&](GridPosition step) {
    return cell.puzzle->cells.contains(cell.GetPosition().AddPosition(step));
  };
  // The step for this corner is {0, 0}, so the lookup below would find the cell itself and the
  // corner would get no collider.
  if (corner == BorderType::TopLeftCorner) return false;
  return hasCellAt(StepTo(corner)) ||
         (corner == BorderType::BottomRightCorner && hasCellAt({1, 0}));
}

}  // namespace

void CellObjectBorderCollider::AddTo(CellObject& cell) {
  for (const BorderType corner : {BorderType::TopLeftCorner, BorderType::TopRightCorner,
                                  BorderType::BottomLeftCorner, BorderType::BottomRightCorner}) {
    if (IsServedByLaterCell(cell, corner)) continue;
    const auto build = [&](SceneObject& root) {
      root.SetName("Corner");
      root.SetPosition(ToVec3(CellCentre(StepTo(corner)) + kToTopLeftCorner)).SetSize(kHitSize);
      auto& border = root.Add<CellObjectBorderCollider>();
      border.cellObject = &cell;
      border.borderType = corner;
      border.boxCollider = &root.Add<BoxCollider>();
      border.boxCollider->SetSortingOrder(BoardOrder::kCell + 1);
      border.boxCollider->SetEnabled(false);
    };
    cell.AddBorderCollider(Instantiate<CellObjectBorderCollider>(build, cell.Object()));
  }
}

// This is plain addition: the bottom right corner of the cell at {2, 3} is {3, 4}, even where the
// grid has no such cell.
GridPosition CellObjectBorderCollider::GetPoint() const {
  return cellObject->GetPosition().AddPosition(StepTo(borderType));
}

void CellObjectBorderCollider::UpdateCollider(Tool tool, HighlighterType highlighterType,
                                              bool lineCenter) {
  boxCollider->SetEnabled(tool == Tool::Highlighter && highlighterType == HighlighterType::Line &&
                          !lineCenter);
}

void CellObjectBorderCollider::OnPointerDown() {
  BoardHost& host = *cellObject->manager;
  if (borderPointer.TakePress(host)) host.OnCellBorderSelected(*this);
}

void CellObjectBorderCollider::OnPointerEnter() {
  BoardHost& host = *cellObject->manager;
  if (borderPointer.TakesDrag(host)) host.OnCellBorderSelected(*this);
}

}  // namespace lanternfold
