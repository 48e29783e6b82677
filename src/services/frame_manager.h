#pragma once

#include "engine/scene/service.h"

namespace lanternfold {

// Saves battery. In interaction mode frames follow the display; in idle mode they tick 30 times a
// second. Whatever moves asks for the full rate for as long as it moves. Between input and
// requests it rests: the settings screens change the setting through input.
class FrameManager : public Service<FrameManager> {
 public:
  // Holds interaction mode for at least `seconds` more. Never shortens an earlier request.
  static void RequestFullFramerate(float seconds);

  void SetInteractionMode();
  void SetIdleMode();

  void OnCreated() override;
  // After the updates, so that a request takes effect in the frame that makes it.
  void LateUpdate() override;

 private:
  double fullRateTime_ = 0;
};

// For binding a request to a widget's event.
class FrameManagerUtilities : public Component {
 public:
  void RequestFullFramerate(float seconds) { FrameManager::RequestFullFramerate(seconds); }
};

// Keeps a button's answer to the pointer smooth.
class UIButtonFrameManagerHelper : public Component {
 public:
  void OnPointerEnter() override { FrameManager::RequestFullFramerate(kSeconds); }
  void OnPointerExit() override { FrameManager::RequestFullFramerate(kSeconds); }

 private:
  static constexpr float kSeconds = 0.2f;
};

}  // namespace lanternfold
