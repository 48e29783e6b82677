#pragma once

#include <string>

#include "engine/scene/scene.h"

namespace lanternfold {

void BuildHowToPlayScene(SceneObject& scene);

// A page to read, from assets/Help/<name>.txt. Each line of that file is one of
//   # Heading           starts a card
//   keys | what they do a row of a table
//   @sprite | meaning   the same, with a picture from assets/Sprites
//   anything else       a paragraph of rich text
Template HelpPageScene(std::string title, const std::string& name);

}  // namespace lanternfold
