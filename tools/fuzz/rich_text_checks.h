/*
 * Parses markup once, lays it out in each pairing of three styles and two boxes, and compares the
 * letters of the pieces with those of the plain text. A simple font stands in for real metrics, so
 * widths depend on nothing but the text's length.
 */
#pragma once

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "fuzz/require.h"

// Any text is markup. Its layout loses no letter and puts every piece at a real place.
namespace lanternfold::fuzz {

class EvenFont : public FontMetrics {
 public:
  // Counts bytes, not letters: "abcd" is 2 wide, and a letter that takes two bytes in UTF-8 is 1
  // wide.
  float Width(std::string_view text, FontStyle) override {
    return 0.5f * static_cast<float>(text.size());
  }
};

// Blanks are left out of the comparison on both sides, so a layout may drop or add them where
// lines break.
inline std::string WithoutBlanks(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
  return text;
}

inline void CheckRichText(std::string_view markup) {
  static const TextStyle kStyles[] = {
      {},
      {.horizontal = HorizontalAlign::Left, .vertical = VerticalAlign::Top, .minSize = 4},
      {.horizontal = HorizontalAlign::Flush, .wraps = false, .lineSpacing = -0.5f}};
  const std::vector<TextSpan> spans = ParseRichText(markup);
  const std::string letters = WithoutBlanks(PlainText(markup));
  EvenFont font;
  for (const TextStyle& style : kStyles) {
    for (const Rect& box : {Rect{{0, 0}, {120, 60}}, Rect{}}) {
      const TextLayout layout = LayOutText(spans, style, box, font);
      std::string shown;
      for (const TextPiece& piece : layout.pieces) {
        Require(piece.span < spans.size(), "a piece has a style");
        // One test covers all four numbers, because a NaN or an infinity in any of them leaves the
        // sum not finite.
        Require(std::isfinite(piece.origin.x + piece.origin.y + piece.width + piece.size),
                "a piece has a place and a size");
        shown += piece.text;
      }
      Require(std::isfinite(layout.size.x + layout.size.y), "the text has a size");
      Require(WithoutBlanks(shown) == letters, "every letter is shown once");
    }
  }
}

}  // namespace lanternfold::fuzz
