#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "model/play/play_history.h"
#include "model/play/play_state.h"

namespace lanternfold {

// The one home of the player's work on a board, and of its history. The cells and the drawn lines
// draw their part of `state`; the clues and the calculators keep theirs in `working`, which the
// history never sees.
class PlayStateOwner : public Component {
 public:
  PlayState state;
  ClueWorking working;

  // Records a move: `state` as it is now.
  void Record() { history_.Record(state); }
  // The cells and the drawn lines to show for the move before or after; none when there is none.
  std::optional<PlayState> Undo() { return history_.Undo(); }
  std::optional<PlayState> Redo() { return history_.Redo(); }
  bool CanRedo() const { return history_.CanRedo(); }

 private:
  PlayHistory history_;
};

}  // namespace lanternfold
