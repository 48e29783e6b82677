/*
 * Adds up spans of a steady clock and writes durations as text. The finished spans are kept as a
 * sum, to which a running watch adds the time since its last start.
 */
#include "support/stopwatch.h"

#include "support/numbers.h"

namespace lanternfold {

std::string FormatDuration(std::chrono::nanoseconds duration) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  const auto days = std::chrono::floor<std::chrono::days>(duration);
  const std::chrono::hh_mm_ss time(std::chrono::floor<Ticks>(duration - days));

  std::string text = days.count() > 0 ? std::to_string(days.count()) + "." : "";
  text += FormatPadded(time.hours().count(), 2) + ":" + FormatPadded(time.minutes().count(), 2) +
          ":" + FormatPadded(time.seconds().count(), 2);
  if (const auto ticks = time.subseconds().count(); ticks > 0) {
    // The fraction counts ticks of 100 ns in seven digits, so 1.5 seconds gives
    // "00:00:01.5000000".
    text += "." + FormatPadded(ticks, time.fractional_width);
  }
  return text;
}

Stopwatch Stopwatch::StartNew() {
  Stopwatch stopwatch;
  stopwatch.Start();
  return stopwatch;
}

void Stopwatch::Start() {
  // Starting a running watch must not move its start, or the time since then would be lost.
  if (!running_) started_ = Clock::now();
  running_ = true;
}

void Stopwatch::Stop() {
  // Must come before `running_` is cleared, because Elapsed leaves out the current span of a
  // stopped watch.
  earlierSpans_ = Elapsed();
  running_ = false;
}

std::chrono::nanoseconds Stopwatch::Elapsed() const {
  return running_ ? earlierSpans_ + (Clock::now() - started_) : earlierSpans_;
}

}  // namespace lanternfold
