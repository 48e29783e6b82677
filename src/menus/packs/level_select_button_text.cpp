/*
 * Formats a pack's solved and total level counts, for its menu row and for a component that adds
 * them to a text.
 */
#include "menus/packs/level_select_button_text.h"

#include "engine/text/text.h"
#include "progress/level_manager.h"

namespace lanternfold {

std::string PackProgressText(const std::string& levelSelectID) {
  LevelManager& progress = *LevelManager::instance;
  return std::to_string(progress.GetNumLevelsCompleted(levelSelectID)) + "/" +
         std::to_string(progress.GetNumLevels(levelSelectID));
}

void LevelSelectButtonText::Start() {
  // Appends to what the text holds by now, so its title has to be set before.
  Text& text = *Object().Get<Text>();
  text.SetText(text.GetText() + " (" + PackProgressText(levelSelectID_) + ")");
}

}  // namespace lanternfold
