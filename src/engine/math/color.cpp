/*
 * Reads colours from hex text and writes them back, and works out luminance and contrast from
 * channels that are made linear first.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lanternfold {
namespace {

float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  std::uint32_t value = 0;
  const char* const end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12G456" leaves characters over
  // and is refused.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#FF000080" shifts down to 0xFF0000 for the colour, and its low byte 0x80 gives an alpha of
  // 128 / 255, about 0.5.
  return hasAlpha ? Hex(value >> 8, (value & 0xFF) / 255.0f) : Hex(value);
}

std::string Color::ToHex() const {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text;
  for (float channel : {r, g, b}) {
    // Out-of-range channels are clamped so that both digit indexes stay below 16; 0.5 gives 127.5,
    // rounds to 128 and prints "80".
    const long byte = std::lround(std::clamp(channel, 0.0f, 1.0f) * 255);
    text += kDigits[byte / 16];
    text += kDigits[byte % 16];
  }
  return text;
}

float Color::Luminance() const {
  return 0.2126f * Linear(r) + 0.7152f * Linear(g) + 0.0722f * Linear(b);
}

float ContrastRatio(Color first, Color second) {
  // The 0.05 keeps the divisor above zero: white and black give 1.05 / 0.05 = 21, in either order.
  const float one = first.Luminance() + 0.05f, other = second.Luminance() + 0.05f;
  return std::max(one, other) / std::min(one, other);
}

}  // namespace lanternfold
