#pragma once

#include <string>

#include "services/game_manager.h"

namespace lanternfold {

// Hands over from the boot scene. The switch comes at the end of the first frame, when every
// service has started, so the settings and the progress have been read by then.
struct Loading : Component {
  void Start() override { GameManager::LoadScene(scene); }

  std::string scene = "MainMenu";
};

}  // namespace lanternfold
