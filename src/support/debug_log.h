#pragma once

#include <functional>
#include <sstream>
#include <string_view>

namespace lanternfold {

// The debug log is silent, and costs one test per call, until a sink is installed.
using DebugLogSink = std::function<void(std::string_view line)>;

// Installs `sink` (an empty one silences the log) and returns the sink it replaces.
DebugLogSink SetDebugLogSink(DebugLogSink sink);

bool IsDebugLogOn();
void WriteDebugLine(std::string_view line);

// Writes the pieces as one line: DebugLog("file not found at ", path).
template <class... Pieces>
void DebugLog(const Pieces&... pieces) {
  if (!IsDebugLogOn()) return;
  std::ostringstream line;
  (line << ... << pieces);
  WriteDebugLine(line.view());
}

}  // namespace lanternfold
