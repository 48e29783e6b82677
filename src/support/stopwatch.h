#pragma once

#include <chrono>
#include <string>

namespace lanternfold {

// [d.]hh:mm:ss[.fffffff]: days and the fraction appear only when they are not zero.
std::string FormatDuration(std::chrono::nanoseconds duration);

// Measures real time, for reports; the game's own time comes from the frame clock. It is created
// stopped, and adds up the spans between each Start and Stop.
class Stopwatch {
 public:
  static Stopwatch StartNew();

  void Start();
  void Stop();
  void Restart() { *this = StartNew(); }

  std::chrono::nanoseconds Elapsed() const;
  double ElapsedSeconds() const { return std::chrono::duration<double>(Elapsed()).count(); }
  std::string ElapsedText() const { return FormatDuration(Elapsed()); }

 private:
  using Clock = std::chrono::steady_clock;

  bool running_ = false;
  Clock::time_point started_;
  std::chrono::nanoseconds earlierSpans_{0};
};

}  // namespace lanternfold
