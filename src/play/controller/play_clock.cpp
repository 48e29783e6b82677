#include "play/controller/play_clock.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace lanternfold {
namespace {

// A save file may hold any time; this keeps it within an int.
constexpr float kLongestTime = 1e9f;

}  // namespace

void PlayClock::Start() {
  if (!startTime_) startTime_ = Time::Now();
}

void PlayClock::Stop() {
  if (startTime_) counted_ += Time::Now() - *startTime_;
  startTime_.reset();
}

float PlayClock::Elapsed() const {
  return static_cast<float>(counted_ + (startTime_ ? Time::Now() - *startTime_ : 0));
}

int PlayClock::WholeSeconds() const { return static_cast<int>(std::min(Elapsed(), kLongestTime)); }

}  // namespace lanternfold
