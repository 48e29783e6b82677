#pragma once

#include <stdexcept>

namespace lanternfold::fuzz {

// An exception that escapes is a finding for libFuzzer and a failure for a test.
inline void Require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(promise);
}

}  // namespace lanternfold::fuzz
