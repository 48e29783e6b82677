#pragma once

#include <vector>

#include "model/puzzle/line.h"

namespace lanternfold {

class CellObject;
class CellObjectBorderCollider;
class PCO_Sandwich;

// What the board needs from whoever runs the game on it.
class BoardHost {
 public:
  virtual bool IsPaused() const = 0;
  virtual bool CheckLevelWon() const = 0;
  virtual bool IsDragging() const = 0;

  // The pointer.
  virtual bool IsCellSelected(const CellObject& cell) const = 0;
  virtual int GetNumSelected() const = 0;
  // The pointer pressed the cell, or was dragged into it.
  virtual void OnCellPressed(CellObject& cell) = 0;
  virtual void DeselectCell(CellObject& cell) = 0;
  virtual void OnCellBorderSelected(const CellObjectBorderCollider& border) = 0;
  virtual void OnBackgroundTapped() = 0;
  virtual void OnSandwichCluePressed(PCO_Sandwich& clue) = 0;
  // The secondary button has just marked the clue done, or taken that mark away.
  virtual void OnSandwichClueToggled(PCO_Sandwich& clue) = 0;

  // The secondary button asks to clear a cell that the player may change.
  virtual void OnCellCleared(CellObject& cell) = 0;

  // A cell's digit changed, so hints are stale. Also sent while the board is being built.
  virtual void OnCellValueChanged() = 0;
  // Records a move.
  virtual void OnGameStateChanged() = 0;
  virtual void UpdateHighlights() = 0;
  virtual void UpdateNumberButtons() = 0;

  // Whether a colour joins a cell's other colours, rather than replacing them.
  virtual bool IsPaintAdded() const = 0;
  virtual int ChosenStampColorIndex() const = 0;

 protected:
  ~BoardHost() = default;
};

}  // namespace lanternfold
