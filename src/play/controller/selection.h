#pragma once

#include <vector>

#include "play/controller/drag.h"
#include "play/controller/tool_state.h"

namespace lanternfold {

class CellObject;

// The selected cells, each once and in the order chosen, and how the pointer changes them.
class Selection {
 public:
  // Where the next arrow key starts from: the cell touched last.
  CellObject* anchor = nullptr;

  const std::vector<CellObject*>& Cells() const { return cells_; }
  int Count() const { return static_cast<int>(cells_.size()); }
  bool IsEmpty() const { return cells_.empty(); }
  bool Contains(const CellObject& cell) const;

  void Add(CellObject& cell);
  void Clear();

  // The pointer is on `cell` while the multiple selection tool is on.
  void Toggle(CellObject& cell, Drag& drag);
  // The same in selection mode, where the modifier keys held and the dragging setting decide:
  // either key adds to the selection.
  void Pick(CellObject& cell, Drag& drag, Modifiers held);
  void EndDrag() { recentlySelected_.clear(); }

 private:
  void Sweep(CellObject& cell, const Drag& drag, Modifiers held);
  void Take(CellObject& cell);
  void Drop(CellObject& cell);
  bool IsNewCellSelectionNeighbor(const CellObject& cell) const;

  std::vector<CellObject*> cells_;
  std::vector<CellObject*> recentlySelected_;  // Added by the drag in progress.
};

}  // namespace lanternfold
