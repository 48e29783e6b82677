/*
 * Compares the screen's size with the stored one on each update, and rests until a resize while
 * they agree.
 */
#include "services/resolution_manager.h"

#include "engine/camera.h"
#include "engine/scene/scene.h"
#include "services/frame_manager.h"
#include "support/debug_log.h"

namespace lanternfold {

void ResolutionManager::OnCreated() {
  if (ClaimInstance()) screen_ = Camera::ScreenSize();
}

void ResolutionManager::Update() {
  if (screen_ == Camera::ScreenSize()) return RestUntilResize();
  // Stored before the broadcast, so that a listener asking GetAspect gets the new ratio.
  screen_ = Camera::ScreenSize();
  FrameManager::RequestFullFramerate(0);
  Broadcast(&IOnResolutionChanged::OnResolutionChanged);
  DebugLog("resolution changed");
}

}  // namespace lanternfold
