#pragma once

#include "engine/input/input_event.h"
#include "engine/scene/component.h"

namespace lanternfold {

// A component that can take the keyboard for itself. A press anywhere else takes it away.
class KeyReceiver : public Component {
 public:
  bool HasFocus() const;
  void TakeFocus();
  void DropFocus();

  virtual void OnKeyPressed(const KeyChanged& press) = 0;
  virtual void OnFocusLost() {}
};

}  // namespace lanternfold
