/*
 * Holds small components that work on their own object: two set a colour at the start, one opens
 * the link under a click, and one rewrites its text from a slider at each update.
 */
#include "menus/info/screen_helpers.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/platform.h"
#include "engine/text/text.h"
#include "menus/navigation/entry_colors.h"
#include "support/numbers.h"

namespace lanternfold {

void MenuLabel::Start() { Object().Get<Text>()->SetColor(EntryColors::For(false).ink); }

void ScrollBarColor::Start() {
  Object().GetInChildren<SpriteRenderer>()->SetColor(EntryColors::For(false).plate);
}

void OpenHyperLink::OnCreated() { EnsureCollider(Object()); }

void OpenHyperLink::OnClick() {
  // LinkAt may yield no address, in which case the click does nothing.
  if (const auto address = Object().Get<Text>()->LinkAt(Input::PointerPosition())) {
    Platform::Current().OpenLink(*address);
  }
}

void SliderTextUpdater::Update() { Object().Get<Text>()->SetText(FormatFloat(slider_.Value())); }

}  // namespace lanternfold
