#pragma once

#include <cmath>

#include "engine/camera.h"
#include "engine/scene/scene_object.h"

namespace lanternfold {

// Base of the components that adapt their object to the screen's shape: at their start, and again
// whenever the aspect ratio has moved by more than `tolerance`.
class AspectFollower : public Component {
 public:
  void Start() override {
    startingPosition_ = Object().Position();
    startingScale_ = Object().Scale();
    Follow();
  }

  void Update() override {
    if (std::abs(Camera::Aspect() - aspect_) > tolerance_) Follow();
  }

 protected:
  explicit AspectFollower(float tolerance = 0) : tolerance_(tolerance) {}

  virtual void Adapt() = 0;

  // Adapting goes from these, so that one rotation does not build on the last.
  Vec3 StartingPosition() const { return startingPosition_; }
  Vec2 StartingScale() const { return startingScale_; }

 private:
  void Follow() {
    aspect_ = Camera::Aspect();
    Adapt();
  }

  float tolerance_;
  float aspect_ = 0;
  Vec3 startingPosition_;
  Vec2 startingScale_;
};

}  // namespace lanternfold
