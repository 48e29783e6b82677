/*
 * Maps a requested scene name to the edition's real one and asks the engine to switch, either at
 * once or after a fade. Both paths share sceneBeingLeft_, which marks a change as pending and
 * empties by itself when the old scene goes. Requests that must not overlap go through
 * FadeToScene, because LoadScene does not look at that mark.
 */
#include "services/game_manager.h"

#include <optional>
#include <string_view>

#include "engine/platform.h"
#include "engine/scene/run_state.h"
#include "engine/scene/scene.h"
#include "services/puzzle_preview_overlay.h"
#include "support/lists.h"

namespace lanternfold {
namespace {

const RunState kRunState{GameManager::DEVELOPER_MODE};

constexpr std::string_view kSharedScenes[] = {"Settings",
                                              "ThemeSettings",
                                              "GameplaySettings",
                                              "ProgressSettings",
                                              "GameplaySettings2",
                                              "VideoSettings",
                                              "MainMenu",
                                              "LevelSelect",
                                              "LevelSelectNew",
                                              "Puzzle",
                                              "CustomPuzzleCreateGrid",
                                              "SyncSettings",
                                              "SettingsPresets"};

constexpr std::string_view kScenesSharedWithEditor[] = {"Settings",         "ThemeSettings",
                                                        "GameplaySettings", "GameplaySettings2",
                                                        "VideoSettings",    "Puzzle"};

std::optional<std::string> WithPrefix(GameID edition, const std::string& scene) {
  const std::string_view prefix = EditionOf(edition).scenePrefix;
  // An edition without a prefix has no scenes of its own, so the caller requests nothing.
  if (prefix.empty()) return std::nullopt;
  return std::string(prefix) + scene;
}

}  // namespace

void GameManager::LoadScene(const std::string& scene) {
  const GameID edition = instance->gameID;
  // In an editor edition, a scene outside the editor's shared list takes the prefix even if other
  // editions share it, as with "MainMenu". Going to one also leaves the remembered previous scene
  // as it was.
  const bool isEditorsOwn =
      EditionOf(edition).isEditor && !ListContains(kScenesSharedWithEditor, scene);
  if (!isEditorsOwn) instance->previousScene_ = CurrentSceneName();

  const bool isShared = !isEditorsOwn && ListContains(kSharedScenes, scene);
  const std::optional<std::string> name = isShared ? scene : WithPrefix(edition, scene);
  if (name) RequestScene(*name);
  // Only a scene that exists counts as pending. A missing one clears the mark, including the one
  // FadeToScene has set, so that later requests are not refused forever.
  instance->sceneBeingLeft_ = name && HasScene(*name) ? &SceneRoot() : nullptr;
}

bool GameManager::FadeToScene(const std::string& scene, float seconds) {
  if (IsSceneChangePending()) return false;
  // Set before the fade rather than at the load, so that a second call during the fade is turned
  // away.
  instance->sceneBeingLeft_ = &SceneRoot();
  if (auto* overlay = Find<PuzzlePreviewOverlay>()) overlay->ShowOverlay(seconds, 1);
  instance->StartRoutine(instance->LoadAfterFade(scene, seconds));
  return true;
}

bool GameManager::IsSceneChangePending() { return instance->sceneBeingLeft_ != nullptr; }

const std::string& GameManager::GetCurrentScene() { return CurrentSceneName(); }

void GameManager::OnCreated() {
  if (!ClaimInstance()) return;
  Platform::Current().KeepScreenAwake();
  Platform::Current().DisableMultiTouch();
}

// Takes the name by value because the routine outlives the call that passed it by reference.
Routine GameManager::LoadAfterFade(std::string scene, float seconds) {
  const Handle<SceneObject> startedIn = sceneBeingLeft_;
  co_await Wait::Seconds(seconds);
  // Another LoadScene may have replaced the scene during the wait; this load is then stale and is
  // dropped.
  if (!startedIn) co_return;

  LoadScene(scene);
  // With no such scene this one stays, and must not stay hidden.
  auto* const overlay = Find<PuzzlePreviewOverlay>();
  if (overlay && !IsSceneChangePending()) overlay->HideOverlay();
}

}  // namespace lanternfold
