#pragma once

#include "engine/scene/routine.h"
#include "play/screen/win/win_screen_rows.h"

namespace lanternfold {

class PuzzleUIContainer;

// The win screen: a column of rows on a canvas, fitted to its panel, that fade in one after the
// other.
class WinScreenContainer : public Component {
 public:
  // `object` lies on a canvas.
  static WinScreenContainer& Build(SceneObject& object, const PuzzleUIContainer& panel);

  WinScreenContainer(const PuzzleUIContainer& panel, const WinScreenRows& rows)
      : panel_(panel), rows_(rows) {}

  void Initialize();
  void ShowWinScreen(float duration, float delay);
  void HideWinScreen(float duration, float delay);
  void OnContinueButtonPressed();

 private:
  Routine FadeRows(float duration, float opacity, float delay);

  const PuzzleUIContainer& panel_;
  WinScreenRows rows_;
};

}  // namespace lanternfold
