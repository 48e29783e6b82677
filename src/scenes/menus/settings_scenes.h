/*
 * Declares the builders of the settings screens, the two gameplay pages among them, which
 * menu_scenes.cpp registers by name.
 */
#pragma once

#include "engine/scene/scene_object.h"

namespace lanternfold {

void BuildSettingsScene(SceneObject& scene);
void BuildGameplaySettingsScene(SceneObject& scene);
void BuildGameplaySettings2Scene(SceneObject& scene);
void BuildPresetsScene(SceneObject& scene);
void BuildVideoSettingsScene(SceneObject& scene);
void BuildThemeSettingsScene(SceneObject& scene);

}  // namespace lanternfold
