/*
 * Keeps snapshots of the host's drawn lines in a move history. A change is read from the host and
 * recorded; undo and redo pass the state that the history returns through Restore, which ignores a
 * null one.
 */
#pragma once

#include <map>

#include "board/board_host.h"
#include "board/history/game_state_update_listener.h"
#include "board/history/move_history.h"
#include "engine/scene/component.h"

namespace lanternfold {

// The undo history of the lines that the player draws. The lines themselves are the host's.
class DrawnLinesManager : public Component, public GameStateUpdateListener {
 public:
  explicit DrawnLinesManager(BoardHost& manager) : manager_(manager) {}

  void OnGameStateChanged() override;
  void UndoGameState() override { Restore(history_.Undo()); }
  bool CanRedoGameState() const override { return history_.CanRedo(); }
  void RedoGameState() override { Restore(history_.Redo()); }

 private:
  struct DrawnLinesState {
    std::map<int, Line> lines;

    // A later line with the same index replaces the earlier one. The map sorts by index, so the
    // order in which lines are added doesn't affect comparison.
    void AddLine(const Line& line) { lines[line.index] = line; }
    bool operator==(const DrawnLinesState& other) const;
  };

  void Restore(const DrawnLinesState* state);

  // Held by reference, so the host must outlive this component.
  BoardHost& manager_;
  MoveHistory<DrawnLinesState> history_;
};

}  // namespace lanternfold
