/*
 * Keeps the toggles of a technique in step and reads out the chosen answers. A group hands its
 * code to its child toggles and routes their changes through Choose; CodesIn later gathers the
 * codes of a whole panel by answer.
 */
#include "editor/screens/grades/pe_technique_toggle.h"

#include "editor/screens/pe_puzzle_generator.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/widgets/toggle.h"

namespace lanternfold {

std::vector<std::string> PE_TechniqueToggle::CodesIn(const SceneObject& panel, ToggleState state) {
  std::vector<std::string> codes;
  for (const PE_TechniqueToggle* toggle : panel.GetAllInChildren<PE_TechniqueToggle>()) {
    if (toggle->state == state && toggle->IsOn()) codes.push_back(toggle->techniqueCode);
  }
  return codes;
}

bool PE_TechniqueToggle::IsOn() const { return Object().Get<Toggle>()->IsOn(); }

void PE_TechniqueToggle::Start() {
  const auto* const generator = Find<PE_PuzzleGenerator>();
  if (!generator || !generator->isGenerator) return;
  // Returns at once, so that no label is set on an object being destroyed.
  if (state == ToggleState::Required) return Object().Destroy();
  Object().Get<Toggle>()->label->SetText(state == ToggleState::Allowed ? "enabled" : "disabled");
}

// The state must be one that a child toggle has, or they are all switched off.
void PE_TechniqueToggleGroup::Choose(PE_TechniqueToggle::ToggleState state) {
  for (const PE_TechniqueToggle* toggle : Object().GetAllInChildren<PE_TechniqueToggle>()) {
    toggle->Object().Get<Toggle>()->SetOn(toggle->state == state);
  }
}

void PE_TechniqueToggleGroup::OnCreated() {
  for (PE_TechniqueToggle* toggle : Object().GetAllInChildren<PE_TechniqueToggle>()) {
    toggle->techniqueCode = techniqueCode;
    // The new value is ignored: switching off the toggle that is on chooses its answer again, so a
    // click cannot leave the group without one.
    toggle->Object().Get<Toggle>()->onValueChanged = [this, toggle](bool) {
      Choose(toggle->state);
    };
  }
  Choose(PE_TechniqueToggle::ToggleState::Allowed);
}

}  // namespace lanternfold
