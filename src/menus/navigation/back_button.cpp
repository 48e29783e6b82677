#include "menus/navigation/back_button.h"

#include "engine/scene/scene.h"
#include "menus/levels/editor_level_list.h"
#include "services/game_manager.h"
#include "services/puzzle_preview_overlay.h"
#include "services/ui/ui_kit.h"
#include "support/text.h"

namespace lanternfold {
namespace {

const char* SceneBehind(const std::string& scene) {
  const GameID edition = GameManager::instance->gameID;
  if (edition == GameID::Lanternfold || edition == GameID::Hazel ||
      (edition == GameID::Birch && scene == "LevelSelectNew")) {
    return "LevelSelectMenu";
  }
  const auto* const list = Find<EditorLevelList>();
  return list && !list->ListsSavedPuzzles() ? "PuzzleAnalyzer" : "MainMenu";
}

Routine FadeAndQuit() {
  if (auto* overlay = Find<PuzzlePreviewOverlay>()) {
    overlay->ShowOverlay(GameManager::kFadeSeconds, 1);
  }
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
  if (ContainsText(CurrentSceneName(), "MainMenu")) {
    StartRoutine(FadeAndQuit());
  } else {
    GameManager::FadeToScene(SceneBehind(CurrentSceneName()));
  }
}

}  // namespace lanternfold
