#pragma once

#include <string_view>

namespace lanternfold {

constexpr bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

// The offset of the character after the one at `offset`; the text's size at its end.
constexpr std::size_t NextCharacter(std::string_view text, std::size_t offset) {
  if (offset < text.size()) ++offset;
  while (offset < text.size() && ContinuesCharacter(text[offset])) ++offset;
  return offset;
}

// The offset of the character before `offset`; 0 at the text's start.
constexpr std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
  if (offset > 0) --offset;
  while (offset > 0 && ContinuesCharacter(text[offset])) --offset;
  return offset;
}

}  // namespace lanternfold
