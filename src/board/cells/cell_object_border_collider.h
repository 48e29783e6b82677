#pragma once

#include "board/tool.h"
#include "engine/scene/component.h"
#include "model/puzzle/grid_position.h"

namespace lanternfold {

class BoxCollider;
class CellObject;

// An unseen hit area on a cell's border, through which the player draws along the grid's lines.
class CellObjectBorderCollider : public Component {
 public:
  enum class BorderType {
    TopLeftCorner,
    TopRightCorner,
    BottomLeftCorner,
    BottomRightCorner,
    LeftEdge,
    UpEdge,
    RightEdge,
    DownEdge,
  };

  CellObject* cellObject = nullptr;
  BorderType borderType = BorderType::TopLeftCorner;
  BoxCollider* boxCollider = nullptr;

  // Gives a cell a disabled collider on each of its corners that no later cell serves.
  static void AddTo(CellObject& cell);

  // The grid corner that it stands for, named by the cell to the corner's bottom right.
  GridPosition GetPoint() const;
  void UpdateCollider(Tool tool, HighlighterType highlighterType, bool lineCenter);

  void OnPointerDown() override;
  void OnPointerEnter() override;
};

}  // namespace lanternfold
