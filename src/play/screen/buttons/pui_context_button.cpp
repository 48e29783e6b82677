/*
 * Puts the looks on the pad buttons and passes their clicks on. A click runs the action first and
 * then has all the pad buttons fetch their looks again, because one press can change options that
 * the others show.
 */
#include "play/screen/buttons/pui_context_button.h"

#include <utility>

#include "engine/scene/scene.h"
#include "play/play_commands.h"
#include "play/screen/buttons/context_actions.h"
#include "play/screen/buttons/context_look.h"

namespace lanternfold {

PUI_ContextButton& AddContextButton(SceneObject& parent, int index) {
  SceneObject& object = parent.AddChild("ContextButton");
  const KeyFace face = KeyFace::Build(object);
  return object.Add<PUI_ContextButton>(index, face, face.AddLabel(kKeyDigitStyle));
}

void PUI_ContextButton::OnCreated() { play_ = Find<PlayCommands>(); }

void PUI_ContextButton::SetupAllContextButtons() { Broadcast(&PUI_ContextButton::SetupButton); }

// Sets every part each time, because the defaults in the look are what wipe a digit's label or an
// old icon when the tool changes.
void PUI_ContextButton::SetupButton() {
  ContextLook look = LookOfContextButton(*play_, index_);
  face_.plate.SetColor(look.plate);
  face_.icon.SetSprite(std::move(look.icon));
  face_.icon.SetColor(look.iconColor);
  label_.SetText(std::move(look.label));
  label_.SetStyle(look.labelStyle);
  label_.SetColor(look.labelColor);
}

void PUI_ContextButton::OnClick() {
  PressContextButton(*play_, index_);
  SetupAllContextButtons();
}

}  // namespace lanternfold
