#pragma once

#include "engine/scene/service.h"

namespace lanternfold {

struct AndroidRotationLockUtil {
  // Whether the user lets the screen rotate. False where the device cannot tell.
  static bool AllowAutorotation();
};

// Allows portrait always, and landscape only while the device's rotation lock is off. The lock may
// change while the app is away, so it is read again on every return.
class AndroidRotationManager : public Service<AndroidRotationManager> {
 public:
  void InitLandscapeSupport();

  void OnCreated() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
};

}  // namespace lanternfold
