#pragma once

namespace lanternfold {

// How the win screen's rows share its height, in canvas units.
struct WinRowHeights {
  static constexpr float kDifficulty = 30;

  static WinRowHeights For(float height, bool hasMedals);

  float title = 0;
  float levelTitle = 0;
  float time = 0;  // Of each of the rows for the time, the best time and the medals.
  float spacer = 0;
  float button = 0;
};

}  // namespace lanternfold
