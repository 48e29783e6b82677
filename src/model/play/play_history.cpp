/*
 * Keeps undo and redo by handing each recorded state to one history per cell and one for the
 * lines, all stepped together. Undo and Redo collect a pointer from each, and Assemble copies what
 * they point to into a new PlayState before a later Record can move the snapshots.
 */
#include "model/play/play_history.h"

#include <algorithm>

namespace lanternfold {

bool PlayHistory::DrawnLines::operator==(const DrawnLines& other) const {
  return std::ranges::equal(lines, other.lines, &Line::IsSame);
}

void PlayHistory::Record(const PlayState& state) {
  if (cells_.size() < state.cells.size()) cells_.resize(state.cells.size());
  for (std::size_t cell = 0; cell < state.cells.size(); ++cell) {
    cells_[cell].Record(state.cells[cell]);
  }
  DrawnLines drawn{state.drawnLines};
  // Sorted by index, so the same lines drawn in another order do not store a new snapshot.
  std::ranges::stable_sort(drawn.lines, {}, &Line::index);
  lines_.Record(std::move(drawn));
}

std::optional<PlayState> PlayHistory::Undo() {
  const DrawnLines* lines = lines_.Undo();
  std::vector<const CellEntries*> cells;
  for (MoveHistory<CellEntries>& cell : cells_) cells.push_back(cell.Undo());
  return Assemble(lines, std::move(cells));
}

bool PlayHistory::CanRedo() const {
  return lines_.CanRedo() || std::ranges::any_of(cells_, &MoveHistory<CellEntries>::CanRedo);
}

std::optional<PlayState> PlayHistory::Redo() {
  // MoveHistory's Redo advances its index even past the last snapshot, so this check must come
  // before any part is stepped.
  if (!CanRedo()) return std::nullopt;
  const DrawnLines* lines = lines_.Redo();
  std::vector<const CellEntries*> cells;
  for (MoveHistory<CellEntries>& cell : cells_) cells.push_back(cell.Redo());
  return Assemble(lines, std::move(cells));
}

// Every part records every move, so the parts have a state to give back all together or not at all.
std::optional<PlayState> PlayHistory::Assemble(const DrawnLines* lines,
                                               std::vector<const CellEntries*> cells) {
  if (!lines || std::ranges::count(cells, nullptr) > 0) return std::nullopt;
  PlayState state{.drawnLines = lines->lines};
  for (const CellEntries* cell : cells) state.cells.push_back(*cell);
  return state;
}

}  // namespace lanternfold
