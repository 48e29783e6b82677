#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace lanternfold {

// A length written in a tag: "15" in the text's own units, or "140%" or "1.4em" of the font size.
struct TextLength {
  float value = 0;
  bool isRelative = false;

  float For(float fontSize) const { return isRelative ? value * fontSize : value; }
  friend bool operator==(TextLength, TextLength) = default;
};

struct SpanStyle {
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
  float alpha = 1;
  TextLength size{1, true};
  TextLength margin;
  std::string link;

  friend bool operator==(const SpanStyle&, const SpanStyle&) = default;
};

struct TextSpan {
  std::string text;
  SpanStyle style;
};

// Splits markup into stretches of one style. The tags are <b>, <i>, <color=#RRGGBB[AA]>,
// <alpha=#AA>, <size=...>, <margin=...> and <link="address">. A tag that is never closed holds to
// the end, a stray closing tag is dropped, and anything else in angle brackets is plain text.
std::vector<TextSpan> ParseRichText(std::string_view markup);

// The markup's words without its tags.
std::string PlainText(std::string_view markup);

// Markup that shows `text` as it is, angle brackets and all, in the style around it. For names and
// other words that people type, where they join authored markup.
std::string EscapeTags(std::string_view text);

}  // namespace lanternfold
