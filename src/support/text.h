#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text helpers that behave the same in every locale. Views point into the text they were cut from.
namespace lanternfold {

// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);

// Without the byte-order mark that some editors put before UTF-8 text.
std::string_view WithoutByteOrderMark(std::string_view text);

// Empty pieces are kept, so there is always one piece more than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Only ASCII letters change.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// An empty `from` matches nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

constexpr bool ContainsText(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Joins `toText(item)` over the items.
template <class Items, class ToText>
std::string Join(const Items& items, std::string_view separator, ToText toText) {
  std::string joined;
  std::string_view before;
  for (const auto& item : items) {
    joined += before;
    joined += toText(item);
    before = separator;
  }
  return joined;
}

template <class Texts>
std::string Join(const Texts& texts, std::string_view separator) {
  return Join(texts, separator, [](std::string_view text) { return text; });
}

}  // namespace lanternfold
