/*
 * Decides where the back arrow leads when it is pressed. OnPointerDown tries the pause menu first,
 * then quits from the main menu, and otherwise fades to the scene that SceneBehind picks from the
 * edition and the level list in view.
 */
#include "menus/navigation/back_button.h"

#include "engine/scene/scene.h"
#include "menus/levels/editor_level_list.h"
#include "play/screen/pause/pause_menu.h"
#include "services/game_manager.h"
#include "services/puzzle_preview_overlay.h"
#include "services/ui/ui_kit.h"
#include "services/unsaved_work.h"
#include "support/text.h"

namespace lanternfold {
namespace {

const char* SceneBehind(const std::string& scene) {
  const BackToPacks back = EditionOf(GameManager::instance->gameID).backToPacks;
  if (back == BackToPacks::Always ||
      (back == BackToPacks::FromLevelList && scene == "LevelSelectNew")) {
    return "LevelSelectMenu";
  }
  // Only an editor list that shows something other than saved puzzles leads to the analyzer;
  // without such a list the way back is the main menu.
  const auto* const list = Find<EditorLevelList>();
  return list && !list->ListsSavedPuzzles() ? "PuzzleAnalyzer" : "MainMenu";
}

Routine FadeAndQuit() {
  if (auto* overlay = Find<PuzzlePreviewOverlay>()) {
    overlay->ShowOverlay(GameManager::kFadeSeconds, 1);
  }
  // The wait lasts as long as the fade, so the application ends when the screen is covered. It
  // also runs when there is no overlay.
  co_await Wait::Seconds(GameManager::kFadeSeconds);
  QuitApplication();
}

}  // namespace

BackButton& BackButton::Add(SceneObject& parent) {
  auto& button = parent.AddChild("Back").Add<BackButton>();
  ui::DressButton(button, &Theme::toolBackground, "");
  ui::AddIcon(button.Object().SetWidth(ui::kControlHeight), "back", 20);
  return button;
}

void BackButton::OnPointerDown() {
  Button::OnPointerDown();
  const std::string& scene = CurrentSceneName();
  // A puzzle is left through its pause menu, which saves it.
  if (ContainsText(scene, "Puzzle")) {
    if (auto* menu = Find<PauseMenu>()) return menu->ShowPauseMenu(true);
  }
  if (ContainsText(scene, "MainMenu")) {
    StartRoutine(FadeAndQuit());
  } else {
    // The target is settled at the press. The lambda keeps a pointer to a string literal, which
    // stays valid however late it is called.
    LeaveAfterAsking([scene = SceneBehind(scene)] { GameManager::FadeToScene(scene); });
  }
}

}  // namespace lanternfold
