#pragma once

#include <string>

#include "model/puzzle/game_id.h"

namespace lanternfold {

class Stage;

// Adds every scene to the stage and opens the boot scene, which starts the services and then hands
// over to `firstScene`.
void StartGame(Stage& stage, GameID edition, const std::string& firstScene = "MainMenu");

}  // namespace lanternfold
