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
}

}  // namespace lanternfold
