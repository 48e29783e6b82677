/*
 * Builds the three bare icon buttons and handles hovering and pressing. AddMenuTool makes a face
 * and hands its plate and icon to the button; the base class colours both from the theme and shows
 * the plate while the pointer is over it, and each subclass adds its own press.
 */
#include "play/screen/buttons/menu_tool_buttons.h"

#include "engine/scene/scene.h"
#include "hints/panel/hint_panel.h"
#include "play/play_commands.h"
#include "play/screen/buttons/key_face.h"
#include "play/screen/pause/pause_menu.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

template <class Kind>
Kind& AddMenuTool(SceneObject& parent, const char* name, const char* icon) {
  SceneObject& object = parent.AddChild(name);
  const KeyFace face = KeyFace::Build(object, Sprite::Named(icon));
  // Switches off only the plate's renderer; the collider is a component of its own and is left as
  // it is.
  face.plate.SetEnabled(false);
  return object.Add<Kind>(face.plate, face.icon);
}

}  // namespace

void MenuToolButton::OnThemeChanged(const Theme& theme) {
  plate_.SetColor(theme.background);
  icon_.SetColor(theme.menuTools);
}

// The face is built in kClear, so without this call the icon would stay invisible until the next
// theme change.
void MenuToolButton::Start() { OnThemeChanged(CurrentTheme()); }

void MenuToolButton::OnPointerEnter() { plate_.SetEnabled(true); }

void MenuToolButton::OnPointerExit() { plate_.SetEnabled(false); }

void PauseButton::OnPointerDown() {
  if (auto* menu = Find<PauseMenu>()) menu->ShowPauseMenu(true);
}

void SettingsButton::OnPointerDown() { Find<PlayCommands>()->GoToSettings(); }

void HintButton::OnPointerDown() {
  if (auto* hints = Find<HintPanel>()) hints->ShowHintScreen(!hints->IsShowing());
}

PauseButton& AddPauseButton(SceneObject& parent) {
  return AddMenuTool<PauseButton>(parent, "BackButton", "icons/back");
}

SettingsButton& AddSettingsButton(SceneObject& parent) {
  return AddMenuTool<SettingsButton>(parent, "SettingsButton", "icons/settings");
}

HintButton& AddHintButton(SceneObject& parent) {
  return AddMenuTool<HintButton>(parent, "HintButton", "icons/hint");
}

}  // namespace lanternfold
