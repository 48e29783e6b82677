#pragma once

// What the play controller needs of the screen around the board. It finds each of these in the
// scene by its interface.

#include <string>

namespace lanternfold {

class SceneObject;

// The arrangement of the puzzle screen's panels. The puzzle scene has exactly one.
class PlayScreen {
 public:
  // Sizes and places every panel for the camera's shape.
  virtual void SetupPuzzleUIContainers() = 0;
  // The object under which the board is built.
  virtual SceneObject& PuzzleContainer() = 0;

  // Ease the board out of a panel's way, or back: up in portrait, aside in landscape.
  virtual void MovePuzzleUp(bool moveUp, float duration) = 0;
  virtual void MovePuzzleSide(bool moveSide, float duration) = 0;

  // Names the level's opening message, which a win marks as seen. Empty when it has none.
  virtual std::string LevelMessageID() const = 0;
  // False when the level has no end-of-level message. Closing it calls
  // PuzzleManager::ContinueAfterWin.
  virtual bool ShowLevelWonMessage() = 0;
  virtual void ShowWinScreen() = 0;

 protected:
  ~PlayScreen() = default;
};

// A button whose look depends on the tool in effect, its options or the digits that are complete.
class ControlsListener {
 public:
  virtual void OnControlsChanged() = 0;

 protected:
  ~ControlsListener() = default;
};

// While a component of this kind is in the scene, the puzzle counts as paused.
class PlayBlocker {
 protected:
  ~PlayBlocker() = default;
};

}  // namespace lanternfold
