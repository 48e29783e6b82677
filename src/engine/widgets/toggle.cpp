/*
 * Keeps the state and its mark in step through SetOn; a click also fires the event.
 */
#include "engine/widgets/toggle.h"

namespace lanternfold {

void Toggle::SetOn(bool on) {
  isOn_ = on;
  if (mark) mark->SetActive(on);
}

void Toggle::OnCreated() {
  Button::OnCreated();
  SetOn(isOn_);
}

void Toggle::OnClick() {
  if (!IsInteractable()) return;
  SetOn(!isOn_);
  if (onValueChanged) onValueChanged(isOn_);
}

}  // namespace lanternfold
