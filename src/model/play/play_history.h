#pragma once

#include <optional>
#include <vector>

#include "model/play/move_history.h"
#include "model/play/play_state.h"

namespace lanternfold {

// The play states that a board went through, one for each move; move 0 is the board as play
// starts. Each cell and the drawn lines keep their own snapshots, taken only when they changed.
class PlayHistory {
 public:
  // Counts a move, and forgets whatever could have been redone.
  void Record(const PlayState& state);
  // The cells and the drawn lines of the move before or after the current one; none when there is
  // no such move. A move after which nothing had changed cannot be redone.
  std::optional<PlayState> Undo();
  std::optional<PlayState> Redo();
  bool CanRedo() const;

 private:
  // The drawn lines by index.
  struct DrawnLines {
    std::vector<Line> lines;

    bool operator==(const DrawnLines& other) const;
  };

  std::optional<PlayState> Assemble(const DrawnLines* lines, std::vector<const CellEntries*> cells);

  std::vector<MoveHistory<CellEntries>> cells_;
  MoveHistory<DrawnLines> lines_;
};

}  // namespace lanternfold
