/*
 * Passes a change of a panel's size on to its content: the CombinationManager gets the new size,
 * and the HintPanel, if there is one, is initialized again. The hint area's collider starts
 * disabled and is switched through EnableCollider.
 */
#include "play/screen/panels/host_panels.h"

#include "engine/input/box_collider.h"
#include "engine/scene/scene.h"
#include "hints/panel/hint_panel.h"
#include "play/calculators/calculator_templates.h"
#include "play/calculators/combination_manager.h"
#include "play/calculators/sandwich_combination_overlay.h"
#include "play/screen/puzzle_screen.h"
#include "play/screen/screen_orders.h"
#include "services/orientation.h"

namespace lanternfold {

PUI_CombinationContainer& PUI_CombinationContainer::Build(SceneObject& object) {
  BuildCalculators(object.AddChild("Calculators"));
  return object.Add<PUI_CombinationContainer>();
}

void PUI_CombinationContainer::Repaint() {
  // Start already repaints, so a CombinationManager must stand below this object by then.
  Object().GetInChildren<CombinationManager>()->Setup(GetSize());
}

PUI_HintContainer& PUI_HintContainer::Build(SceneObject& object) {
  auto& collider = object.Add<BoxCollider>();
  collider.SetSortingOrder(ScreenOrder::kHintArea);
  collider.SetEnabled(false);
  return object.Add<PUI_HintContainer>(collider);
}

Vec2 PUI_HintContainer::AreaCenter() const { return Object().WorldPosition().XY(); }

void PUI_HintContainer::EnableCollider(bool enable) { boxCollider_.SetEnabled(enable); }

void PUI_HintContainer::Repaint() {
  if (auto* hints = Find<HintPanel>()) hints->Initialize();
}

void PUI_HintContainer::OnResolutionChanged() {
  // Does not wait for the next update, so the hint panel is initialized before the puzzle moves.
  Repaint();
  const auto* hints = Find<HintPanel>();
  // Only a hint showing in portrait goes on from here, since there the board has to be raised
  // again for the new shape.
  if (IsLandscape() || !hints || !hints->IsShowing()) return;
  Find<PlayScreen>()->MovePuzzleUp(true, PuzzleScreen::kAtOnce);
  if (auto* dim = Find<SandwichCombinationOverlay>())
    dim->ShowOverlay(true, 0, SandwichCombinationOverlay::kBehindCalculators);
}

}  // namespace lanternfold
