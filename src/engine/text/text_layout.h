#pragma once

#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace lanternfold {

// Flush spreads the characters of every line over the whole width.
enum class HorizontalAlign { Left, Center, Right, Flush };
enum class VerticalAlign { Top, Middle, Bottom };

// How a text sits in its box. Lengths are in the box's units.
struct TextStyle {
  float size = 16;  // The height of an em.
  FontWeight weight = FontWeight::Regular;
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  bool wraps = true;
  float minSize = 0;      // Above 0, the text shrinks as far as this to fit its box.
  float lineSpacing = 0;  // Extra room between lines, in ems; may be negative.
  Insets margins;
  bool readsTags = true;  // Off for texts that people typed.

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A word, or a part of one, at its place.
struct TextPiece {
  std::string text;
  std::size_t span = 0;  // Index of the span that styles it.
  FontStyle font;
  float size = 0;
  float width = 0;
  Vec2 origin;  // The left end of its baseline.

  Rect Bounds() const {
    return {origin - Vec2{0, kFontDescent * size}, origin + Vec2{width, kFontAscent * size}};
  }
};

struct TextLayout {
  std::vector<TextPiece> pieces;
  float fontSize = 0;  // After shrinking.
  Vec2 size;           // The room that the text takes, margins included.
  bool fits = true;    // Within the box, and without a word broken in two.
};

TextLayout LayOutText(const std::vector<TextSpan>& spans, const TextStyle& style, const Rect& box,
                      FontMetrics& fonts);

}  // namespace lanternfold
