/*
 * Keeps the list of selected cells, the cells taken recently, and an anchor that Take and Drop
 * move. Pick handles the press itself and passes the later cells of a running drag to Sweep, which
 * adds or drops them according to the held keys and the dragging setting.
 */
#include "play/controller/selection.h"

#include <algorithm>

#include "board/cells/cell_object.h"
#include "services/settings_manager.h"
#include "support/lists.h"

namespace lanternfold {

bool Selection::Contains(const CellObject& cell) const { return ListContains(cells_, &cell); }

void Selection::Add(CellObject& cell) { AddUnique(cells_, &cell); }

void Selection::Clear() {
  cells_.clear();
  recentlySelected_.clear();
}

void Selection::Toggle(CellObject& cell, Drag& drag) {
  const Drag::Change change = drag.Over(Contains(cell));
  if (change == Drag::Change::Add) Take(cell);
  if (change == Drag::Change::Remove) RemoveFirst(cells_, &cell);
}

void Selection::Pick(CellObject& cell, Drag& drag, Modifiers held) {
  if (drag.isDragging) return Sweep(cell, drag, held);
  // Must come before Contains, so that without a key a cell that was selected is judged as
  // unselected.
  if (!held.control && !held.shift) Clear();
  drag.Over(Contains(cell)) == Drag::Change::Add ? Take(cell) : Drop(cell);
}

void Selection::Sweep(CellObject& cell, const Drag& drag, Modifiers held) {
  using Dragging = SettingsManager::DraggingSelection;
  const Dragging dragging = SettingsManager::instance->draggingSelection;
  const bool keyHeld = held.control || held.shift;

  if (drag.isRemoving) {
    if (Contains(cell)) Drop(cell);
  } else if (IsEmpty() || keyHeld || dragging == Dragging::Multiple) {
    // Without a key only neighbours join, so a fast drag leaves no islands.
    if (!Contains(cell) && (IsEmpty() || keyHeld || IsNewCellSelectionNeighbor(cell))) Take(cell);
  } else if (dragging == Dragging::Last) {
    // A drag over A, B and C leaves just C, since each new cell first removes those taken before
    // it.
    for (CellObject* passed : recentlySelected_) RemoveFirst(cells_, passed);
    recentlySelected_.clear();
    Take(cell);
  } else if (recentlySelected_.empty()) {
    // Once the press has taken a cell, recentlySelected_ is not empty and the drag adds no more.
    Take(cell);
  }
}

void Selection::Take(CellObject& cell) {
  Add(cell);
  recentlySelected_.push_back(&cell);
  anchor = &cell;
}

void Selection::Drop(CellObject& cell) {
  RemoveFirst(cells_, &cell);
  anchor = &cell;
}

bool Selection::IsNewCellSelectionNeighbor(const CellObject& cell) const {
  return std::ranges::any_of(cells_, [&](const CellObject* selected) {
    return selected->GetPosition().IsKingMove(cell.GetPosition());
  });
}

}  // namespace lanternfold
