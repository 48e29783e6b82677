#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/debug_log.h"

namespace lanternfold {

// Collects the debug log while it lives.
class CapturedLog {
 public:
  CapturedLog()
      : earlierSink_(SetDebugLogSink([this](std::string_view line) { lines.emplace_back(line); })) {
  }
  ~CapturedLog() { SetDebugLogSink(earlierSink_); }

  std::vector<std::string> lines;

 private:
  DebugLogSink earlierSink_;
};

}  // namespace lanternfold
