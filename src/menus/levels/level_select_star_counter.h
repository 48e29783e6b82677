#pragma once

#include "engine/scene/scene_object.h"
#include "progress/cloud/on_cloud_sync.h"
#include "services/resolution_manager.h"

namespace lanternfold {

class LevelSelectViewer;

// Counts the stars of the listed pack and, when its levels have medal times, the medals won. It
// must be made after its viewer, which finds the pack when it starts.
class LevelSelectStarCounter : public Component, public IOnResolutionChanged, public IOnCloudSync {
 public:
  explicit LevelSelectStarCounter(const LevelSelectViewer& viewer) : viewer_(viewer) {}

  void Start() override { ShowCounts(); }
  void OnCloudSync() override { ShowCounts(); }
  void OnResolutionChanged() override;

 private:
  void ShowCounts();

  const LevelSelectViewer& viewer_;
};

}  // namespace lanternfold
