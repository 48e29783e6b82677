/*
 * Derives a transition's value from the clock: the start during the delay, a curve's weight during
 * the move, and the end afterwards. Pausing freezes a stored value, and resuming shifts the start
 * time, so the other calculations need no record of past pauses.
 */
#include "services/motion/transition.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/scene/time.h"

namespace lanternfold {

Transition::Transition(Vec4 start, Vec4 end, float duration, float delay, Curve curve, int pow)
    : startingPosition_(start),
      endingPosition_(end),
      startTime_(Time::Now()),
      duration_(std::max(duration, 0.0f)),
      delay_(delay),
      curve_(curve),
      pow_(pow) {}

Vec4 Transition::GetVector() const {
  if (isPaused_) return pausedPosition_;
  if (Time::Now() < startTime_ + delay_) return startingPosition_;
  if (Time::Now() >= EndTime()) return endingPosition_;
  return GetCurrentPosition();
}

void Transition::Pause() {
  if (isPaused_) throw std::logic_error("Transition is already paused");
  isPaused_ = true;
  pauseTime_ = Time::Now();
  pausedPosition_ = GetCurrentPosition();
}

void Transition::Unpause() {
  if (!isPaused_) return;
  isPaused_ = false;
  // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at 15, it
  // now starts at 13 and still has 2 seconds behind it.
  startTime_ += Time::Now() - pauseTime_;
}

// Strictly later than the end, while GetVector gives the end value from the end time itself.
bool Transition::IsFinished() const { return !isPaused_ && Time::Now() > EndTime(); }

float Transition::GetTimeLeft() const {
  // Includes what is left of the delay, and stands still during a pause.
  return static_cast<float>(std::max(EndTime() - (isPaused_ ? pauseTime_ : Time::Now()), 0.0));
}

Vec4 Transition::GetCurrentPosition() const {
  constexpr float kPi = std::numbers::pi_v<float>;
  const float p = PercentComplete(), pow = static_cast<float>(pow_);
  const auto at = [this](float weight) { return Lerp(startingPosition_, endingPosition_, weight); };
  switch (curve_) {
    case Curve::Linear:
      return at(p);
    case Curve::Smooth:
      return at((1 - std::cos(p * kPi)) / 2);
    case Curve::EaseIn:
      // Halfway, a pow of 1 gives a weight of about 0.29 and a pow of 2 about 0.08.
      return at(1 - std::cos(std::pow(p, pow) * kPi / 2));
    case Curve::EaseOut:
      return at(std::sin(std::pow(p, 1 / pow) * kPi / 2));
    case Curve::Jump:
      break;
  }
  return endingPosition_;
}

float Transition::ElapsedTime() const {
  return static_cast<float>(std::max(Time::Now() - (startTime_ + delay_), 0.0));
}

float Transition::PercentComplete() const {
  // Without a duration the move counts as complete, which also avoids dividing by zero.
  return duration_ > 0 ? std::min(ElapsedTime() / duration_, 1.0f) : 1;
}

}  // namespace lanternfold
