/*
 * Breaks styled spans into lines, places their pieces in a box and tells whether they fit.
 * LayOutText makes a new Typesetter for each font size it tries, because one gathers lines and
 * flags as it goes and serves a single Run. In a run, Cut measures the pieces, BreakIntoLines
 * fills line_ and closes it into lines_, and Place moves the pieces into the result. All lines are
 * broken before the first is placed, since the vertical alignment needs the total height. Y grows
 * upwards, so lines descend from the top.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

#include "engine/text/utf8.h"

namespace lanternfold {
namespace {

// Forgives rounding when a box was sized from the very text that it holds.
constexpr float kTolerance = 1.001f;
// Each step halves the range still in doubt, so seven leave 1/128 of it: between 8 and 16 the
// result is within 0.0625 of the limit.
constexpr int kSizeSearchSteps = 7;

bool IsBlank(const TextPiece& piece) { return piece.text == " "; }
bool IsLineEnd(const TextPiece& piece) { return piece.text == "\n"; }

float WidthOf(std::span<const TextPiece> pieces) {
  float width = 0;
  for (const TextPiece& piece : pieces) width += piece.width;
  return width;
}

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0;
  float size = 0;    // Of its largest piece.
  float margin = 0;  // On each side.
};

// Breaks spans into lines at one font size, and places them.
class Typesetter {
 public:
  Typesetter(const std::vector<TextSpan>& spans, const TextStyle& style, float fontSize,
             const Rect& box, FontMetrics& fonts)
      : spans_(spans),
        style_(style),
        fontSize_(fontSize),
        area_(box.Inset(style.margins)),
        fonts_(fonts) {}

  TextLayout Run() {
    BreakIntoLines(Cut());
    const float height = Height();
    TextLayout layout{.fontSize = fontSize_};
    float top = Top(height), width = 0;
    for (TextLine& line : lines_) {
      // All pieces of a line share one baseline, set by the largest. For a line of size 10 it lies
      // 9.7 below the line's top, and without extra spacing the next line starts 12.1 below that
      // top.
      Place(line, top - kFontAscent * line.size, layout.pieces);
      top -= (kFontAscent + kFontDescent) * line.size + style_.lineSpacing * fontSize_;
      width = std::max(width, line.width + 2 * line.margin);
    }
    const Insets& margins = style_.margins;
    layout.size = {width + margins.left + margins.right, height + margins.top + margins.bottom};
    // Neither width nor height includes the style's margins here, which area_ has already lost. A
    // broken word counts as not fitting even if the lines do, so that shrinking goes on until
    // words stay whole.
    layout.fits =
        !brokeWord_ && width <= area_.Width() * kTolerance && height <= area_.Height() * kTolerance;
    return layout;
  }

 private:
  // A line end has no width but keeps its size, from which an empty line gets its height.
  TextPiece Piece(std::string_view text, std::size_t span) const {
    const SpanStyle& looks = spans_[span].style;
    const FontStyle font{looks.bold ? FontWeight::Bold : style_.weight, looks.italic};
    const float size = looks.size.For(fontSize_);
    return {std::string(text), span, font, size,
            text == "\n" ? 0 : fonts_.Width(text, font) * size};
  }

  // Words, single blanks and line ends. A flush text is cut into single characters.
  std::vector<TextPiece> Cut() const {
    std::vector<TextPiece> pieces;
    for (std::size_t span = 0; span < spans_.size(); ++span) {
      for (std::string_view rest = spans_[span].text; !rest.empty();) {
        // A length of 0 means that a separator comes next, and it is taken alone. "ab c" gives
        // "ab", " " and "c". Dropping "\r" makes "\r\n" a single line end.
        std::size_t length = std::min(rest.find_first_of(" \t\r\n"), rest.size());
        if (length == 0 || IsFlush()) length = length == 0 ? 1 : NextCharacter(rest, 0);
        const std::string_view text = rest.substr(0, length);
        if (text != "\r") pieces.push_back(Piece(text == "\t" ? " " : text, span));
        rest.remove_prefix(length);
      }
    }
    return pieces;
  }

  void BreakIntoLines(const std::vector<TextPiece>& pieces) {
    for (auto next = pieces.begin(); next != pieces.end();) {
      if (IsLineEnd(*next)) {
        if (line_.pieces.empty()) line_.size = next->size;
        EndLine();
        ++next;
      } else if (IsBlank(*next)) {
        Append(*next++);
      } else {
        // Pieces with no blank between them form one word, even across spans: in "<b>un</b>do" the
        // two halves stay on one line if a line can hold them.
        const auto end = std::find_if(next, pieces.end(), [](const TextPiece& piece) {
          return IsBlank(piece) || IsLineEnd(piece);
        });
        AppendWord({next, end});
        next = end;
      }
    }
    // A line end closes its own line and opens none, so "a\n" gives one line and "a\n\n" two.
    if (!line_.pieces.empty()) EndLine();
  }

  void AppendWord(std::span<const TextPiece> word) {
    const float width = WidthOf(word);
    if (!line_.pieces.empty() && width > Room()) EndLine();
    // Must come before the next call of Room, which subtracts the margin; a fresh line has none
    // yet. The word is broken only if it is too long for a line of its own.
    if (line_.pieces.empty()) line_.margin = MarginOf(word.front());
    const bool isTooLong = width > Room();
    brokeWord_ |= isTooLong;
    for (const TextPiece& piece : word) isTooLong ? AppendByCharacter(piece) : Append(piece);
  }

  void AppendByCharacter(const TextPiece& piece) {
    for (std::string_view rest = piece.text; !rest.empty();) {
      const TextPiece character = Piece(rest.substr(0, NextCharacter(rest, 0)), piece.span);
      // An empty line takes a character however wide it is. Without that check a box narrower than
      // one character would get empty lines between the characters.
      if (!line_.pieces.empty() && character.width > Room()) EndLine();
      Append(character);
      rest.remove_prefix(character.text.size());
    }
  }

  void Append(const TextPiece& piece) {
    if (line_.pieces.empty()) line_.margin = MarginOf(piece);
    line_.pieces.push_back(piece);
    line_.width += piece.width;
    line_.size = std::max(line_.size, piece.size);
  }

  // Blanks are appended without asking for room, so they may run past the edge. Those at the end
  // are dropped here and the width is summed again, or they would shift centred and right-aligned
  // lines. The exchange also resets size and margin for the next line.
  void EndLine() {
    while (!line_.pieces.empty() && IsBlank(line_.pieces.back())) line_.pieces.pop_back();
    line_.width = WidthOf(line_.pieces);
    lines_.push_back(std::exchange(line_, {}));
  }

  float MarginOf(const TextPiece& piece) const {
    return spans_[piece.span].style.margin.For(fontSize_);
  }

  // The width still free on the line being filled.
  float Room() const {
    // With endless room no line wraps and no word is broken; a line that is too wide shows up only
    // in the width.
    if (!style_.wraps) return std::numeric_limits<float>::infinity();
    return area_.Width() * kTolerance - 2 * line_.margin - line_.width;
  }

  float Height() const {
    if (lines_.empty()) return 0;
    // Spacing lies between lines, so three lines get it twice.
    float height = style_.lineSpacing * fontSize_ * static_cast<float>(lines_.size() - 1);
    for (const TextLine& line : lines_) height += (kFontAscent + kFontDescent) * line.size;
    return height;
  }

  float Top(float height) const {
    if (style_.vertical == VerticalAlign::Top) return area_.max.y;
    if (style_.vertical == VerticalAlign::Bottom) return area_.min.y + height;
    return area_.Centre().y + height / 2;
  }

  void Place(TextLine& line, float baseline, std::vector<TextPiece>& placed) const {
    // Negative when the line is too wide: a centred line then sticks out equally on both sides,
    // and a flush one is squeezed.
    const float spare = area_.Width() - 2 * line.margin - line.width;
    float x = area_.min.x + line.margin, gap = 0;
    if (style_.horizontal == HorizontalAlign::Center) x += spare / 2;
    if (style_.horizontal == HorizontalAlign::Right) x += spare;
    if (IsFlush() && line.pieces.size() > 1) {
      // Three characters with 10 units to spare stand 5 apart. A line of one piece has no gaps and
      // stays at the left.
      gap = spare / static_cast<float>(line.pieces.size() - 1);
    }
    for (TextPiece& piece : line.pieces) {
      piece.origin = {x, baseline};
      x += piece.width + gap;
      placed.push_back(std::move(piece));
    }
  }

  bool IsFlush() const { return style_.horizontal == HorizontalAlign::Flush; }

  // The spans, style and fonts are held by reference, so they must outlive the typesetter.
  const std::vector<TextSpan>& spans_;
  const TextStyle& style_;
  const float fontSize_;
  const Rect area_;
  FontMetrics& fonts_;
  std::vector<TextLine> lines_;
  TextLine line_;
  bool brokeWord_ = false;
};

}  // namespace

TextLayout LayOutText(const std::vector<TextSpan>& spans, const TextStyle& style, const Rect& box,
                      FontMetrics& fonts) {
  const auto atSize = [&](float size) { return Typesetter(spans, style, size, box, fonts).Run(); };
  TextLayout best = atSize(style.size);
  if (best.fits || style.minSize <= 0 || style.minSize >= style.size) return best;

  // From here `best` is the largest size known to fit and tooLarge one that did not. For 16 with a
  // minimum of 8 it tries 8, then 12, then 14 or 10. If even the minimum does not fit, the loop
  // never starts and that overflowing layout is returned.
  best = atSize(style.minSize);
  float tooLarge = style.size;
  for (int step = 0; best.fits && step < kSizeSearchSteps; ++step) {
    TextLayout trial = atSize((best.fontSize + tooLarge) / 2);
    if (trial.fits) {
      best = std::move(trial);
    } else {
      tooLarge = trial.fontSize;
    }
  }
  return best;
}

}  // namespace lanternfold
