#pragma once

// The moves of several panels that belong together, and the series picture.

#include <functional>

#include "model/puzzle/puzzle_grid.h"

namespace lanternfold::staging {

void MakeRoomForHints(bool show, float duration);
void PutCalculatorsAway();
// Closes the hint panel, moves the board out of the way and brings up the win screen.
void ShowWin();

// The picture without this puzzle's part.
void ShowPictureSoFar(const WormPreview& series);
// The picture with it. False, and `onClose` is not called, when there is no picture to show.
bool ShowEarnedPicture(const WormPreview& series, std::function<void()> onClose);

}  // namespace lanternfold::staging
