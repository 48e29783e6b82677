#pragma once

#include "engine/scene/component.h"
#include "play/play_screen.h"
#include "play/screen/layout/screen_layout.h"
#include "services/motion/transition.h"
#include "services/resolution_manager.h"

namespace lanternfold {

class PUI_PuzzleContainer;
class PUI_TitleBar;
class PUI_WinScreenContainer;
class PuzzleUIContainer;

// The play controller's collaborator for everything around the board: it lays the panels out for
// the screen's shape and slides the board out of their way.
class PuzzleScreen : public Component, public PlayScreen, public IOnResolutionChanged {
 public:
  // The duration of a move that should not be seen.
  static constexpr float kAtOnce = 0.01f;

  struct Parts {
    SceneObject& topContainer;          // Rises: the title bar, the toolbar and the board.
    SceneObject& puzzleOuterContainer;  // Shifts aside: the board alone.
    SceneObject& popupCanvas;
    PUI_TitleBar& titleBarContainer;
    PUI_PuzzleContainer& puzzleGridContainer;
    PuzzleUIContainer& menuBarContainer;
    PuzzleUIContainer& buttonContainer;
    PuzzleUIContainer& combinationContainer;
    PuzzleUIContainer& hintContainer;
    PuzzleUIContainer& puzzleToolbarContainer;
    PuzzleUIContainer& undoRedoContainer;
    PUI_WinScreenContainer& winScreenContainer;
  };

  explicit PuzzleScreen(const Parts& parts) : parts_(parts) {}

  void SetupPuzzleUIContainers() override;
  SceneObject& PuzzleContainer() override;
  void MovePuzzleUp(bool moveUp, float duration) override;
  void MovePuzzleSide(bool moveSide, float duration) override;
  float GetTopContainerOffset() const { return vOffset_; }
  std::string LevelMessageID() const override;
  bool ShowLevelWonMessage() override;
  void ShowWinScreen() override;

  void OnResolutionChanged() override;
  void LateUpdate() override;

 private:
  Parts parts_;
  float vOffset_ = 0;
  float hOffset_ = 0;
  // Each goes from 0 at rest to 1 at the full offset, so a move outlasts a change of layout.
  Transition topContainerPosition_;
  Transition puzzleOuterContainerPosition_;
};

}  // namespace lanternfold
