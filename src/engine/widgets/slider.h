#pragma once

#include <functional>

#include "engine/layout/layout.h"

namespace lanternfold {

// A horizontal slider over its object's width.
class Slider : public Layout {
 public:
  struct Range {
    float min = 0, max = 1;
    float step = 0;  // 0 allows every value.
  };

  explicit Slider(Range range) : range_(range), value_(range.min) {}

  float Value() const { return value_; }
  void SetValue(float value);  // Fires no event.

  void OnCreated() override;
  void Arrange() override;
  void Update() override;
  void OnPointerDown() override { dragging_ = true; }
  void OnPointerUp() override { dragging_ = false; }

  std::function<void(float value)> onValueChanged;
  SceneObject* knob = nullptr;
  SceneObject* fill = nullptr;  // Reaches from the left end to the knob.

 private:
  float Travel() const;

  Range range_;
  float value_;
  bool dragging_ = false;
};

}  // namespace lanternfold
