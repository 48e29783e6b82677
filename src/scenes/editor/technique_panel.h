#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace lanternfold {

// Adds to a column a button, and under it the card that the button shows and hides: `note` over a
// group of toggles for every technique. Gives the card, which starts hidden.
SceneObject& AddTechniquePanel(SceneObject& column, std::string note);

}  // namespace lanternfold
