#pragma once

#include <functional>

#include "engine/widgets/button.h"

namespace lanternfold {

// A switch that a click turns on or off.
class Toggle : public Button {
 public:
  bool IsOn() const { return isOn_; }
  void SetOn(bool on);  // Fires no event.

  void OnCreated() override;
  void OnClick() override;

  std::function<void(bool on)> onValueChanged;
  SceneObject* mark = nullptr;  // Shown while on.

 private:
  bool isOn_ = false;
};

}  // namespace lanternfold
