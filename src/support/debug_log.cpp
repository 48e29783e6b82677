/*
 * Holds the one sink all log calls share, in a function-local static so that it exists before its
 * first use.
 */
#include "support/debug_log.h"

#include <utility>

namespace lanternfold {
namespace {

DebugLogSink& Sink() {
  static DebugLogSink sink;
  return sink;
}

}  // namespace

DebugLogSink SetDebugLogSink(DebugLogSink sink) { return std::exchange(Sink(), std::move(sink)); }

bool IsDebugLogOn() { return static_cast<bool>(Sink()); }

void WriteDebugLine(std::string_view line) {
  if (Sink()) Sink()(line);
}

}  // namespace lanternfold
