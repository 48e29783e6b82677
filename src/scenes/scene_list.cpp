/*
 * Ties the edition and the name of the first scene into the boot scene, and registers the others
 * to be opened by name.
 */
#include "scenes/scene_list.h"

#include "engine/stage.h"
#include "menus/navigation/loading.h"
#include "scenes/editor/editor_scenes.h"
#include "scenes/levels/level_scenes.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/puzzle/puzzle_scene.h"
#include "scenes/services.h"

namespace lanternfold {

void StartGame(Stage& stage, GameID edition, const std::string& firstScene) {
  // Both values are copied into the lambda, so building the scene doesn't depend on the caller's
  // string.
  stage.AddScene("Boot", [edition, firstScene](SceneObject& scene) {
    AddServices(scene, edition);
    scene.AddChild("Loading").Add<Loading>().scene = firstScene;
  });
  AddMenuScenes(stage);
  AddLevelScenes(stage);
  AddEditorScenes(stage);
  stage.AddScene("Puzzle", BuildPuzzleScene);

  stage.OpenScene("Boot");
}

}  // namespace lanternfold
