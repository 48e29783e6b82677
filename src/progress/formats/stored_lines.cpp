#include "progress/formats/stored_lines.h"

#include "support/text.h"

namespace lanternfold {

std::vector<std::string_view> StoredLines(std::string_view text) {
  constexpr size_t kShortestRecord = 3;
  std::vector<std::string_view> lines;
  for (std::string_view line : Split(WithoutByteOrderMark(text), '\n')) {
    if (Trim(line).size() >= kShortestRecord) lines.push_back(Trim(line));
  }
  return lines;
}

}  // namespace lanternfold
