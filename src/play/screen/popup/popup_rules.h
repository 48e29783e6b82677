#pragma once

// When a popup message shows and where it stands, as pure functions.

#include <string_view>

#include "model/puzzle/game_id.h"

namespace lanternfold {

struct MessageAudience {
  GameID edition = GameID::Lanternfold;
  bool highlightsRestrictedCells = true;
  bool hasSeenMessage = false;  // The player has won a level that carries it.
};

// Whether opening a level shows the message with this id.
bool ShowsLevelMessage(std::string_view id, const MessageAudience& audience);

// What an edition tells its players once after an update. Empty when it has nothing to tell, or
// has patch notes for that.
std::string_view GetUpdateMessage(GameID edition);

// In canvas units. In landscape the popup keeps to the left, clear of the screen's middle.
struct PopupShape {
  static PopupShape For(float aspect, GameID edition);

  float width = 0;
  float x = 0;
  float fontSize = 18;
};

}  // namespace lanternfold
