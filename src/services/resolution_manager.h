#pragma once

#include "engine/platform.h"
#include "engine/scene/service.h"

namespace lanternfold {

class IOnResolutionChanged {
 public:
  virtual void OnResolutionChanged() = 0;

 protected:
  ~IOnResolutionChanged() = default;
};

// Tells every IOnResolutionChanged when the screen's size differs from the frame before.
class ResolutionManager : public Service<ResolutionManager> {
 public:
  float GetAspect() const { return static_cast<float>(screen_.width) / screen_.height; }

  void OnCreated() override;
  void Update() override;

 private:
  Resolution screen_;
};

}  // namespace lanternfold
