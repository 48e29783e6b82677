/*
 * Declares the builders of the progress and sync code screens, which menu_scenes.cpp registers.
 */
#pragma once

#include "engine/scene/scene_object.h"

namespace lanternfold {

void BuildProgressSettingsScene(SceneObject& scene);
void BuildSyncSettingsScene(SceneObject& scene);

}  // namespace lanternfold
