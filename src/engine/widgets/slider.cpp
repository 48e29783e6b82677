/*
 * Turns a pointer position into a value and the value back into the places of knob and fill. A
 * drag in Update goes through SetValue, which snaps, clamps and rearranges.
 */
#include "engine/widgets/slider.h"

#include "engine/input/box_collider.h"
#include "engine/input/input.h"

namespace lanternfold {

void Slider::SetValue(float value) {
  if (range_.step > 0) {
    // Steps count from min, not from zero: with min 1 and step 2, 4.2 becomes 1 + round(1.6) * 2 =
    // 5.
    value = range_.min + std::round((value - range_.min) / range_.step) * range_.step;
  }
  // Comes last, since rounding to a step can pass max.
  value_ = std::clamp(value, range_.min, range_.max);
  Arrange();
}

void Slider::OnCreated() { EnsureCollider(Object()); }

void Slider::Arrange() {
  const float span = range_.max - range_.min;
  const float x = ((span > 0 ? (value_ - range_.min) / span : 0) - 0.5f) * Travel();
  if (knob) knob->SetPosition({x, 0});
  if (fill) {
    const float left = Object().Box().min.x;
    fill->SetWidth(x - left).SetPosition({(x + left) / 2, 0});
  }
}

void Slider::Update() {
  if (!dragging_) return;
  const float before = value_;
  const float share = Object().WorldToLocal(Input::PointerPosition()).x / Travel() + 0.5f;
  SetValue(Lerp(range_.min, range_.max, share));
  if (value_ != before && onValueChanged) onValueChanged(value_);
}

float Slider::Travel() const {
  return std::max(Object().Size().x - (knob ? knob->Size().x : 0), 1.0f);
}

}  // namespace lanternfold
