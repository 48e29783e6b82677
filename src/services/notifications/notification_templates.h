#pragma once

#include "engine/scene/scene_object.h"

namespace lanternfold {

// As high as its text needs, as far as the screen allows.
void PopupNotificationTemplate(SceneObject& root);

// With a text window of a fixed height, for long bodies.
void PopupNotificationScrollingTemplate(SceneObject& root);

}  // namespace lanternfold
