#pragma once

#include "engine/scene/scene_object.h"
#include "model/puzzle/game_id.h"

namespace lanternfold {

// Everything that lives for the whole run. The boot scene carries it.
void AddServices(SceneObject& scene, GameID edition);

}  // namespace lanternfold
