#pragma once

#include "engine/scene/component.h"
#include "services/motion/transition.h"

namespace lanternfold {

// One row of the win screen. It fills in its content when it is asked to show, and takes taps
// only while it can be seen.
class WinScreenInfo : public Component {
 public:
  enum class InfoType {
    Title,
    Difficulty,
    CurrentTime,
    BestTime,
    Button,
    LevelTitle,
    Spacer,
    Medals
  };

  explicit WinScreenInfo(InfoType type) : type_(type) {}

  void SetTransition(float duration, float opacity, float delay);
  void UpdateInfo();

  void Start() override { Paint(); }
  void Update() override;

 private:
  void ShowStars();
  void Paint();

  InfoType type_;
  Transition opacity_;  // In x.
};

}  // namespace lanternfold
