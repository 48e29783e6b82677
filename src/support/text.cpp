/*
 * Cuts, searches and changes text byte by byte. The cutting functions copy no characters, so their
 * views last only as long as the caller's text, while the changing ones build new strings.
 */
#include "support/text.h"

namespace lanternfold {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  constexpr int kLetters = 26;
  std::string shifted(text);
  for (char& c : shifted) {
    if (c >= fromA && c < fromA + kLetters) c = static_cast<char>(c - fromA + toA);
  }
  return shifted;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  // Text of white space alone has no first character to keep, and substr would throw for npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos;) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // What follows the last separator is a piece even when empty: "a,," gives "a", "" and "".
  pieces.push_back(text);
  return pieces;
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty `from` would be found at 0 forever. Inserted text is not searched again, so replacing
  // "a" with "aa" in "aa" ends with "aaaa".
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}

}  // namespace lanternfold
