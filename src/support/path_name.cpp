/*
 * Tests a name byte by byte, so that it stays one path component.
 */
#include "support/path_name.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace lanternfold {

bool IsPlainName(std::string_view name) {
  // Bytes of non-ASCII UTF-8 letters are 0x80 and above; as a signed char they would be negative
  // and count as control characters.
  const auto isForbidden = [](unsigned char c) {
    return c < ' ' || c == '\x7F' || c == '/' || c == '\\' || c == ':';
  };
  return !name.empty() && name != "." && name != ".." &&
         std::none_of(name.begin(), name.end(), isForbidden);
}

void RequirePlainName(std::string_view name) {
  if (!IsPlainName(name)) {
    throw std::invalid_argument("\"" + std::string(name) + "\" cannot name a file or folder");
  }
}

}  // namespace lanternfold
