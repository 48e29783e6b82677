#pragma once

#include <string>
#include <vector>

#include "play/controller/play_board.h"

namespace lanternfold {

// The smart hint for the digits on the board, kept until one of them changes.
class SmartHints {
 public:
  static void MarkStale();

  // One sentence naming the wrong digits, or else the steps to the next digit.
  const std::vector<std::string>& For(const PlayBoard& board);

 private:
  void UpdateSmartHints(const PlayBoard& board);

  std::vector<std::string> smartHints_;
};

}  // namespace lanternfold
