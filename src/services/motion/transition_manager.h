#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "services/motion/transition.h"

namespace lanternfold {

// Plays transitions one after another, and runs actions once none is left.
class TransitionManager : public Component {
 public:
  using OnTransitionEnd = std::function<void()>;

  static TransitionManager& CreateTransitionManager(SceneObject& object) {
    return object.Add<TransitionManager>();
  }

  // It starts when all that is queued has finished.
  void AddTransition(Transition transition);
  void AddOnFinish(OnTransitionEnd action) { onEnd_.push_back(std::move(action)); }
  // Stops where it is. The actions are dropped without being run.
  void Clear();

  void Pause();
  void Unpause();
  bool IsPaused() const { return isPaused_; }
  bool IsFinished() const { return transitions_.empty(); }

  Vec4 GetVector() const { return IsFinished() ? endVector_ : transitions_.front().GetVector(); }
  Vec3 GetVector3() const { return GetVector().XYZ(); }
  Vec4 GetEnd() const { return endVector_; }
  float GetTimeLeft() const;

  void Update() override;

 private:
  std::vector<Transition> transitions_;
  std::vector<OnTransitionEnd> onEnd_;
  Vec4 endVector_;
  bool isPaused_ = false;
};

}  // namespace lanternfold
