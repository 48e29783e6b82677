/*
 * Turns a map of named texts into one string and back, and builds and takes apart the names of the
 * files that hold such strings. The reader goes by the byte counts instead of searching a value
 * for its end, and one part that does not fit rejects the whole text.
 */
#include "progress/formats/waiting_file.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "support/numbers.h"

namespace lanternfold {

std::string WriteWaitingFile(const WaitingParts& parts) {
  std::string text;
  for (const auto& [name, value] : parts) {
    // A part "mine" holding "a\nb" becomes "mine:3\na\nb\n". The name must hold neither ":" nor a
    // line end, as the reader splits there.
    text.append(name).append(":").append(std::to_string(value.size())).append("\n");
    text.append(value).append("\n");
  }
  return text;
}

std::optional<WaitingParts> ReadWaitingFile(std::string_view text) {
  WaitingParts parts;
  while (!text.empty()) {
    const size_t colon = text.find(':');
    const size_t lineEnd = text.find('\n');
    if (colon == std::string_view::npos || lineEnd == std::string_view::npos || colon > lineEnd) {
      return std::nullopt;
    }
    const std::string_view name = text.substr(0, colon);
    const std::string_view count = text.substr(colon + 1, lineEnd - colon - 1);
    if (name.empty() || count.empty() ||
        !std::all_of(count.begin(), count.end(), [](unsigned char c) { return std::isdigit(c); })) {
      return std::nullopt;
    }
    const std::optional<std::int64_t> size = ParseInt64(count);
    text.remove_prefix(lineEnd + 1);
    // The closing line end sits at index `*size`, so a count of 3 needs at least 4 bytes left; the
    // size test must come before the indexing.
    if (!size || *size < 0 || static_cast<std::uint64_t>(*size) >= text.size() ||
        text[*size] != '\n') {
      return std::nullopt;
    }
    // Of two parts with one name, the first stays.
    parts.emplace(std::string(name), std::string(text.substr(0, *size)));
    text.remove_prefix(*size + 1);
  }
  return parts;
}

std::string PartOf(const WaitingParts& parts, std::string_view name) {
  const auto found = parts.find(name);
  return found == parts.end() ? std::string() : found->second;
}

std::string KeptPathFor(const std::string& path, int processId, std::string_view suffix) {
  return path + "." + std::to_string(processId) + std::string(suffix);
}

std::optional<std::string> TargetOfKeptName(std::string_view name, std::string_view suffix) {
  if (!name.ends_with(suffix)) return std::nullopt;
  name.remove_suffix(suffix.size());
  // "p.txt.42.waiting" gives "p.txt": the last dot counts, as the target may hold dots itself. An
  // empty id must be refused here, because all_of accepts an empty range.
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return std::nullopt;
  const std::string_view processId = name.substr(dot + 1);
  if (!std::all_of(processId.begin(), processId.end(),
                   [](unsigned char c) { return std::isdigit(c); })) {
    return std::nullopt;
  }
  return std::string(name.substr(0, dot));
}

}  // namespace lanternfold
