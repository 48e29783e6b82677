#pragma once

// The marks on corners, in cells and on edges. Each is either on top of the fog or under it.

#include <vector>

#include "engine/scene/component.h"
#include "model/puzzle/marks.h"

namespace lanternfold {

class PuzzleGrid;
class Text;

// A clue on the point where four cells meet.
class PuzzleCornerDataObject : public Component {
 public:
  const PuzzleGrid* puzzle = nullptr;  // Read by Initialize only.
  Text* text = nullptr;
  CornerData cornerData;

  virtual void Initialize(const CornerData& shown);
  void UpdateSpriteOrder(bool onTop);
  std::vector<GridPosition> GetPositions() const { return cornerData.GetPositions(); }
};

// A corner clue that lists digits.
class PCDO_Quadruple : public PuzzleCornerDataObject {
 public:
  std::vector<int> quadNumbers;

  void Initialize(const CornerData& shown) override;
};

// A small text in the top-left corner of a cell.
class PuzzleCellDataObject : public Component {
 public:
  Text* text = nullptr;
  CellData cellData;

  void Initialize(const CellData& shown);
  void UpdateSpriteOrder(bool onTop);
  GridPosition GetPosition() const { return cellData.cellPosition; }
};

// A mark between two cells.
struct PuzzleEdgeObject {
  GridPosition pos1, pos2;
  SceneObject* obj = nullptr;

  void UpdateSpriteOrder(bool onTop) const;
};

void PuzzleCornerDataObjectPrefab(SceneObject& root);
void PuzzleQuadrupleCornerObjectPrefab(SceneObject& root);
void PuzzleQuadrupleSingleNumCornerObjectPrefab(SceneObject& root);
void PuzzleCellDataObjectPrefab(SceneObject& root);

}  // namespace lanternfold
