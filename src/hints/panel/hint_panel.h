#pragma once

namespace lanternfold {

// The hint panel as the rest of the puzzle screen sees it. A scene may have none.
class HintPanel {
 public:
  enum class Motion { Slide, AtOnce };

  virtual bool IsShowing() const = 0;
  virtual void ShowHintScreen(bool show, Motion motion) = 0;
  void ShowHintScreen(bool show) { ShowHintScreen(show, Motion::Slide); }

  // Fits the panel to its HintArea, after that has changed.
  virtual void Initialize() = 0;
  // A cell's digit changed, so a smart hint on show may no longer hold.
  virtual void OnPuzzleChanged() = 0;

 protected:
  ~HintPanel() = default;
};

}  // namespace lanternfold
