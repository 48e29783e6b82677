/*
 * Lays out a panel's children as a centred row of square buttons, in the order that Children()
 * gives them, and builds the two panels that use this, each with its buttons first and the panel
 * component last.
 */
#include "play/screen/panels/button_rows.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "play/screen/buttons/menu_tool_buttons.h"
#include "play/screen/buttons/puzzle_tool_button.h"

namespace lanternfold {
namespace {

constexpr float kButtonShareOfCell = 0.9f;

}  // namespace

void ButtonRowPanel::Repaint() {
  const std::vector<SceneObject*> buttons = Object().Children();
  const auto count = static_cast<float>(buttons.size());
  // Three buttons in a panel of 3 by 1 get a cell of 1 and stand at -1, 0 and 1.
  const float cell = std::min(GetHeight(), GetWidth() / count);
  float x = -cell * (count - 1) / 2;
  for (SceneObject* button : buttons) {
    button->SetScale(kButtonShareOfCell * cell).SetPosition({x, 0});
    x += cell;
  }
}

PUI_MenuBar& PUI_MenuBar::Build(SceneObject& object) {
  AddPauseButton(object);
  AddSettingsButton(object);
  AddHintButton(object);
  return object.Add<PUI_MenuBar>();
}

PUI_UndoRedoContainer& PUI_UndoRedoContainer::Build(SceneObject& object) {
  AddToolButton(object, Tool::UndoTool);
  AddToolButton(object, Tool::RedoTool);
  return object.Add<PUI_UndoRedoContainer>();
}

}  // namespace lanternfold
