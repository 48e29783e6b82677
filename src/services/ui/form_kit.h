#pragma once

// The pieces of a form, in the manner of ui_kit.h.

#include <string>

#include "engine/widgets/dropdown.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "services/ui/ui_kit.h"

namespace lanternfold::ui {

// A tick box with its label beside it.
Toggle& AddToggle(SceneObject& parent, std::string label, bool isOn = false);
Slider& AddSlider(SceneObject& parent, Slider::Range range);
TextField& AddTextField(SceneObject& parent, std::string placeholder);
Dropdown& AddDropdown(SceneObject& parent, std::string placeholder = {});

}  // namespace lanternfold::ui
