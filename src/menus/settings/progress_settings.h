#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace lanternfold {

class ProgressLevelSelectToggle;
struct LevelSelect;

// The progress screen: the player selects packs, then marks them for replay or erases them.
class ProgressSettings : public Component {
 public:
  std::vector<const LevelSelect*> GetSelectedLevelSelects() const;

  void AddHollowStars();
  void RemoveHollowStars();
  static void ExplainHollowStars();

  // Asks first. What is erased is the selection at the moment of the answer.
  void EraseProgress();
  void EraseProgressConfirmed();

  void Start() override;

  SceneObject* content = nullptr;
  Template levelSelectTogglePrefab;

 private:
  std::vector<ProgressLevelSelectToggle*> toggles_;
};

}  // namespace lanternfold
