/*
 * Turns the device's rotation setting into the orientations the app accepts, first when the
 * service claims its instance and then on each resume or focus gain. Repeating the call is
 * harmless, since it sends the complete set each time.
 */
#include "services/android_rotation_manager.h"

#include <exception>

#include "engine/platform.h"

namespace lanternfold {

bool AndroidRotationLockUtil::AllowAutorotation() {
  try {
    return Platform::Current().UserAllowsAutorotation();
  } catch (const std::exception&) {
    // A failed query counts as a locked screen, so portrait stays the one orientation allowed.
    return false;
  }
}

void AndroidRotationManager::InitLandscapeSupport() {
  const bool landscape = AndroidRotationLockUtil::AllowAutorotation();
  Platform::Current().SetAllowedOrientations({.portrait = true,
                                              .portraitUpsideDown = false,
                                              .landscapeLeft = landscape,
                                              .landscapeRight = landscape});
}

void AndroidRotationManager::OnCreated() {
  if (ClaimInstance()) InitLandscapeSupport();
}

void AndroidRotationManager::OnApplicationPause(bool paused) {
  if (!paused) InitLandscapeSupport();
}

void AndroidRotationManager::OnApplicationFocus(bool focused) {
  if (focused) InitLandscapeSupport();
}

}  // namespace lanternfold
