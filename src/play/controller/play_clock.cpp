#include "play/controller/play_clock.h"

#include <algorithm>
#include <limits>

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

double PlayClock::WholeSecondsMayChangeAt() const {
  if (!startTime_) return std::numeric_limits<double>::infinity();
  // The elapsed time becomes a float, which may round up to the next second a little before it.
  constexpr double kEarly = 0.05, kRoundingEarly = 1e-6;
  const double next = WholeSeconds() + 1.0;
  return *startTime_ + (next - counted_) - kEarly - next * kRoundingEarly;
}

}  // namespace lanternfold
