#pragma once

// Small components that look after the text or the sprite on their own object.

#include "engine/widgets/slider.h"

namespace lanternfold {

class MenuLabel : public Component {
 public:
  void Start() override;
};

class ScrollBarColor : public Component {
 public:
  void Start() override;
};

// Makes the links of a rich text clickable.
class OpenHyperLink : public Component {
 public:
  void OnCreated() override;
  void OnClick() override;
};

// Shows a slider's value.
class SliderTextUpdater : public Component {
 public:
  explicit SliderTextUpdater(const Slider& slider) : slider_(slider) {}

  void Update() override;

 private:
  const Slider& slider_;
};

}  // namespace lanternfold
