#include "progress/formats/stored_lines.h"

#include "support/text.h"

namespace lanternfold {
namespace {

// Byte-order marks are dropped from every line, not only the first: a record that kept one would
// read differently once a rewrite had moved it to the top of its file.
std::string_view WithoutPadding(std::string_view line) {
  for (size_t before = 0; line.size() != before;) {
    before = line.size();
    line = Trim(WithoutByteOrderMark(line));
  }
  return line;
}

}  // namespace

std::vector<std::string_view> StoredLines(std::string_view text) {
  constexpr size_t kShortestRecord = 3;
  std::vector<std::string_view> lines;
  for (std::string_view rawLine : Split(text, '\n')) {
    const std::string_view line = WithoutPadding(rawLine);
    if (line.size() >= kShortestRecord) lines.push_back(line);
  }
  return lines;
}

}  // namespace lanternfold
