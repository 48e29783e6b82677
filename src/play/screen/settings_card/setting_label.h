#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "services/motion/transition.h"

namespace lanternfold {

class Drawable;

// A piece of the settings card that fades in and out. It colours the drawable on its own object.
class SettingFader : public Component {
 public:
  void Remove(float duration);

  void OnCreated() override;
  void Update() override;

 protected:
  void FadeIn(Color color, float duration, float delay);

 private:
  Drawable* drawable_ = nullptr;
  Transition color_;
};

// A fading text.
class SettingLabel : public SettingFader {
 public:
  virtual void Display(float duration, float delay);
};

// The card's heading.
class SettingMenuTitle : public SettingLabel {
 public:
  static constexpr float kHeight = 1;

  // Spans the top of a card of this size.
  void Initialize(Vec2 cardSize);
};

}  // namespace lanternfold
