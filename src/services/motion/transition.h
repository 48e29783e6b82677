#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace lanternfold {

// A timed move between two vectors. Its value is a pure function of the frame time, so nothing
// advances it: the owner reads it once a frame. It is a plain value; the TR_ classes below only
// choose its curve, and are meant to be stored in a Transition. Without a curve it jumps to the
// end when the delay is over.
class Transition {
 public:
  // At rest on zero.
  Transition() = default;
  // A duration of 0 or less gives the end value.
  Transition(Vec4 start, Vec4 end, float duration, float delay)
      : Transition(start, end, duration, delay, Curve::Jump, 1) {}

  static Transition Still(Vec4 value) { return {value, value, 0, 0}; }

  Vec4 GetVector() const;
  Vec3 GetVector3() const { return GetVector().XYZ(); }
  Color GetColor() const { return Color::From(GetVector()); }
  Vec4 GetStartingPosition() const { return startingPosition_; }
  Vec4 GetEndingPosition() const { return endingPosition_; }

  // Throws std::logic_error when it is paused already.
  void Pause();
  void Unpause();
  bool IsPaused() const { return isPaused_; }
  bool IsFinished() const;
  float GetTimeLeft() const;

  void SetDelay(float delay) { delay_ = delay; }
  float GetDelay() const { return delay_; }

 protected:
  enum class Curve { Jump, Linear, Smooth, EaseIn, EaseOut };

  Transition(Vec4 start, Vec4 end, float duration, float delay, Curve curve, int pow);

 private:
  Vec4 GetCurrentPosition() const;
  float ElapsedTime() const;
  float PercentComplete() const;
  double EndTime() const { return startTime_ + delay_ + duration_; }

  Vec4 startingPosition_, endingPosition_, pausedPosition_;
  double startTime_ = 0, pauseTime_ = 0;
  float duration_ = 0, delay_ = 0;
  Curve curve_ = Curve::Jump;
  int pow_ = 1;
  bool isPaused_ = false;
};

struct TR_Linear : Transition {
  TR_Linear(Vec4 start, Vec4 end, float duration, float delay = 0)
      : Transition(start, end, duration, delay, Curve::Linear, 1) {}
};

// Slow at both ends.
struct TR_Smooth : Transition {
  TR_Smooth(Vec4 start, Vec4 end, float duration, float delay = 0)
      : Transition(start, end, duration, delay, Curve::Smooth, 1) {}
};

// Starts slowly and ends fast; a larger `pow` is steeper.
struct TR_EaseIn : Transition {
  TR_EaseIn(Vec4 start, Vec4 end, float duration, float delay = 0, int pow = 1)
      : Transition(start, end, duration, delay, Curve::EaseIn, pow) {}
};

// Starts fast and ends slowly; a larger `pow` is steeper.
struct TR_EaseOut : Transition {
  TR_EaseOut(Vec4 start, Vec4 end, float duration, float delay = 0, int pow = 1)
      : Transition(start, end, duration, delay, Curve::EaseOut, pow) {}
};

}  // namespace lanternfold
