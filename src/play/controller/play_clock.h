#pragma once

#include <optional>

namespace lanternfold {

// The time spent on a puzzle, in seconds of frame time. It is stopped until started.
class PlayClock {
 public:
  // Each does nothing when the clock already is in that state.
  void Start();
  void Stop();

  void Add(float seconds) { counted_ += seconds; }
  float Elapsed() const;
  int WholeSeconds() const;
  // The frame time from which WholeSeconds may change, a little early; infinity while stopped.
  double WholeSecondsMayChangeAt() const;

 private:
  double counted_ = 0;
  std::optional<double> startTime_;
};

}  // namespace lanternfold
