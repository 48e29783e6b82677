#pragma once

#include "engine/scene/scene_object.h"

namespace lanternfold {

class Stage;

// The pack menu, a pack's list of cards, and the same pack as a grid of numbered squares.
void AddLevelScenes(Stage& stage);

// The cards of the pack LevelSelect::loadLevelSelectID. The editor's list is built on it.
void BuildLevelListScene(SceneObject& scene);

}  // namespace lanternfold
