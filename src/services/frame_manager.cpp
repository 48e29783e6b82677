#include "services/frame_manager.h"

#include "engine/input/input.h"
#include "engine/stage.h"
#include "services/settings_manager.h"

namespace lanternfold {
namespace {

constexpr int kTargetFrameRate = 30;
constexpr float kFrame = 1.0f / kTargetFrameRate;

bool IsPlayerActive() {
  return Input::IsHeld(MouseButton::Primary) || Input::TouchCount() > 0 || Input::IsAnyKeyHeld();
}

}  // namespace

void FrameManager::RequestFullFramerate(float seconds) {
  if (!instance) return;
  instance->fullRateTime_ = std::max(instance->fullRateTime_, Time::Now() + seconds + 3 * kFrame);
  instance->Wake();
}

void FrameManager::SetInteractionMode() {
  Stage::Current().Pace() = {.vSyncCount = 1, .targetFrameRate = kTargetFrameRate};
}

void FrameManager::SetIdleMode() {
  Stage::Current().Pace() = {.vSyncCount = 0, .targetFrameRate = kTargetFrameRate};
}

void FrameManager::OnCreated() {
  if (ClaimInstance()) SetInteractionMode();
}

void FrameManager::LateUpdate() {
  const SettingsManager* const settings = SettingsManager::instance;
  if (!settings) return;
  const bool savesBattery = settings->performance == Settings::PerformanceSetting::BatterySaver;
  if (savesBattery && IsPlayerActive()) RequestFullFramerate(2 * kFrame);
  const bool mayIdle = savesBattery && Time::Now() > fullRateTime_;
  mayIdle ? SetIdleMode() : SetInteractionMode();
  // The pace holds until a request, the end of the last one, or input, which is also what
  // changes the setting. A player who holds a button asks again every frame.
  if (IsPlayerActive()) return;
  RestUntilInput();
  if (savesBattery && !mayIdle) WakeAt(fullRateTime_);
}

}  // namespace lanternfold
