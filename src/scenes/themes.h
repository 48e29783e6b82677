#pragma once

#include "engine/scene/scene_object.h"

namespace lanternfold {

// The theme manager with every theme and the highlight palettes.
void AddThemes(SceneObject& object);

}  // namespace lanternfold
