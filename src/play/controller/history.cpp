#include "play/controller/history.h"

#include <algorithm>

#include "board/history/game_state_update_listener.h"
#include "engine/scene/scene.h"

namespace lanternfold::history {

using Listener = GameStateUpdateListener;

void RecordMove() { Broadcast(&Listener::OnGameStateChanged); }

void Undo() { Broadcast(&Listener::UndoGameState); }

void Redo() {
  if (std::ranges::any_of(FindAll<Listener>(), &Listener::CanRedoGameState)) {
    Broadcast(&Listener::RedoGameState);
  }
}

}  // namespace lanternfold::history
