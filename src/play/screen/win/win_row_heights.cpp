/*
 * Divides a height among the win rows: bounded shares first, then times and spacer from what
 * remains.
 */
#include "play/screen/win/win_row_heights.h"

#include <algorithm>

namespace lanternfold {

WinRowHeights WinRowHeights::For(float height, bool hasMedals) {
  constexpr float kMostForTimes = 200, kLeastSpacer = 5;
  WinRowHeights rows{.title = std::max(0.15f * height, 40.0f),
                     .levelTitle = std::clamp(0.2f * height, 34.0f, 100.0f),
                     .button = std::clamp(0.1f * height, 30.0f, 50.0f)};
  const float rest = height - rows.title - rows.levelTitle - kDifficulty - rows.button;
  // At height 400, rest is 190: times take 185, spacer 5. At 600, 330 splits into 200 and 130.
  const float times = std::clamp(rest - kLeastSpacer, 0.0f, kMostForTimes);
  rows.time = times / (hasMedals ? 3.0f : 2.0f);
  rows.spacer = std::max(rest - times, 0.0f);
  return rows;
}

}  // namespace lanternfold
