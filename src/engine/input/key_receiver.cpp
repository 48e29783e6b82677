/*
 * Asks or sets the focus in the current stage's router, which alone stores it.
 */
#include "engine/input/key_receiver.h"

#include "engine/stage.h"

namespace lanternfold {

bool KeyReceiver::HasFocus() const { return Stage::Current().Inputs().Focus() == this; }

void KeyReceiver::TakeFocus() { Stage::Current().Inputs().SetFocus(this); }

void KeyReceiver::DropFocus() {
  // Leaves the focus alone when another receiver has it.
  if (HasFocus()) Stage::Current().Inputs().SetFocus(nullptr);
}

}  // namespace lanternfold
