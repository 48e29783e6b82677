#pragma once

#include "engine/scene/scene_object.h"

namespace lanternfold {

// As high as its text needs, as far as the screen allows.
void PopupNotificationTemplate(SceneObject& root);

// For long bodies: the text begins to scroll sooner, which keeps the panel compact.
void PopupNotificationScrollingTemplate(SceneObject& root);

}  // namespace lanternfold
