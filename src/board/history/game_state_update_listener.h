#pragma once

namespace lanternfold {

// A part of the board with an undo history of its own. Every call goes to every listener, so their
// move counts stay equal.
class GameStateUpdateListener {
 public:
  virtual void OnGameStateChanged() = 0;
  virtual void UndoGameState() = 0;
  virtual bool CanRedoGameState() const = 0;
  virtual void RedoGameState() = 0;

 protected:
  ~GameStateUpdateListener() = default;
};

}  // namespace lanternfold
