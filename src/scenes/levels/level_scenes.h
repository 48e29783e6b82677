#pragma once

#include "engine/scene/scene_object.h"

namespace lanternfold {

// The packs in their groups.
void BuildPackMenuScene(SceneObject& scene);

// The cards of the pack LevelSelect::loadLevelSelectID.
void BuildLevelListScene(SceneObject& scene);

// The same pack as a grid of numbered squares.
void BuildLevelGridScene(SceneObject& scene);

}  // namespace lanternfold
