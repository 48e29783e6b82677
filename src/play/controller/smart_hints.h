#pragma once

#include <string>
#include <vector>

#include "play/controller/play_board.h"

namespace lanternfold {

// One sentence naming the wrong digits in `state`, or else the steps to the next digit.
std::vector<std::string> SmartHintFor(const PlayState& state, const PuzzleGrid& puzzle);

// The smart hint for the digits on the board, kept until one of them changes.
class SmartHints {
 public:
  // The hint that the player was last given is stale: a digit changed since it was worked out. The
  // controller sets it at the start and at every change of a digit; notes and colours leave it.
  static inline bool STATE_CHANGED = true;

  static void MarkStale() { STATE_CHANGED = true; }

  // One sentence naming the wrong digits, or else the steps to the next digit.
  const std::vector<std::string>& For(const PlayBoard& board);

 private:
  std::vector<std::string> smartHints_;
};

}  // namespace lanternfold
