#pragma once

#include <stdexcept>
#include <string>

namespace lanternfold {

// A malformed puzzle text or analysis record. what() is the reason, followed by " (line N)" when
// one line is at fault.
class FormatError : public std::runtime_error {
 public:
  explicit FormatError(const std::string& reason) : std::runtime_error(reason) {}
  FormatError(const std::string& reason, int lineNumber)
      : std::runtime_error(reason + " (line " + std::to_string(lineNumber) + ")") {}
};

}  // namespace lanternfold
