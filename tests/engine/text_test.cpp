/*
 * Checks how rich text markup is cut into styled spans and how those spans are laid out in a box.
 * LayOut runs the whole path from markup through ParseRichText to LayOutText, with a font whose
 * widths can be counted by hand. LinesOf then folds the pieces back into lines, so that wrapping
 * is compared as plain strings. The parser tests look at the spans themselves.
 */
#include <gmock/gmock.h>

#include "engine/text/text_layout.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Every byte is one em wide.
struct SquareFont : FontMetrics {
  // The style is ignored, so bold text wraps where plain text of the same length does.
  float Width(std::string_view text, FontStyle) override { return static_cast<float>(text.size()); }
};

// Size 1 makes an em one unit, so a box 7 wide takes seven characters.
constexpr TextStyle kTopLeft{
    .size = 1, .horizontal = HorizontalAlign::Left, .vertical = VerticalAlign::Top};

TextLayout LayOut(std::string_view markup, const TextStyle& style, Vec2 size) {
  SquareFont font;
  return LayOutText(ParseRichText(markup), style, {{}, size}, font);
}

std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
    // Pieces must come in line order. Those on one line share an exact y, so a change of y starts
    // the next line; a line without pieces leaves no entry.
    if (i == 0 || layout.pieces[i].origin.y != layout.pieces[i - 1].origin.y) lines.emplace_back();
    lines.back() += layout.pieces[i].text;
  }
  return lines;
}

TEST(RichTextTest, TagsNestAndMayStayOpen) {
  const auto spans = ParseRichText(
      "<color=#FF0000>a<b><color=#0000FF80>b</color>c</b></color>"
      "<size=140%><link=\"https://example.org/?a=b\"><alpha=#00>d");
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_EQ(spans[1].style.color, Color::Bytes(0, 0, 255, 128 / 255.0f));
  // Closing the inner colour brings back the red around it, not the default.
  EXPECT_EQ(spans[2].style, (SpanStyle{.bold = true, .color = Color{1, 0, 0}}));
  EXPECT_EQ(spans[3].style,
            (SpanStyle{.alpha = 0, .size = {1.4f, true}, .link = "https://example.org/?a=b"}));
}

TEST(RichTextTest, WhatIsNoTagIsText) {
  // A number that overflows a float or is not finite spoils its tag as much as a word does.
  for (const char* text : {"a < b > c", "<", "<b", "<>", "<size=big>", "<color=#12>", "<size=1e99>",
                           "<size=nan>", "<bold>"}) {
    EXPECT_EQ(PlainText(text), text);
  }
  // A closing tag with nothing to close vanishes, and of two opening brackets the second starts
  // the tag.
  EXPECT_EQ(PlainText("</b>a <<i>b"), "a <b");
}

TEST(RichTextTest, EscapedTextShowsItsTagsInTheStyleAroundIt) {
  for (const char* text : {"x<b>bold <i>tilted", "</b>", "<<i>>", "a<", "<link=\"x\">"}) {
    const auto spans = ParseRichText("<b>" + EscapeTags(text) + "</b>after");
    // A tag inside the text that still worked would split the bold span or change its style.
    ASSERT_EQ(spans.size(), 2u) << text;
    EXPECT_EQ(spans[0].text, text);
    EXPECT_EQ(spans[0].style, SpanStyle{.bold = true}) << text;
    EXPECT_EQ(spans[1].style, SpanStyle{}) << text;
  }
}

TEST(TextLayoutTest, WrapsBetweenWordsAndInsideOnlyThoseTooLong) {
  const TextLayout layout = LayOut("one t<b>wo</b> six\nabcdefghij", kTopLeft, {7, 20});
  // "one two" fills the width of 7 exactly, and the ten letters are cut into 7 and 3.
  EXPECT_THAT(LinesOf(layout), ElementsAre("one two", "six", "abcdefg", "hij"));
  EXPECT_FALSE(layout.fits);
  // The margin takes some of the 7 units, and "one two" needs them all.
  EXPECT_THAT(LinesOf(LayOut("<margin=2>one two", kTopLeft, {7, 20})), ElementsAre("one", "two"));
}

TEST(TextLayoutTest, FlushSpreadsEveryLineAndHiddenGlyphsKeepTheirRoom) {
  TextStyle style = kTopLeft;
  style.horizontal = HorizontalAlign::Flush;
  std::vector<std::pair<std::string, float>> places;
  for (const TextPiece& piece : LayOut("1<alpha=#00>2<alpha=#ff>3\n45", style, {9, 9}).pieces) {
    places.emplace_back(piece.text, piece.origin.x);
  }
  // Three glyphs leave 6 of the 9 units for two gaps of 3, hence 0, 4 and 8; two glyphs put all 7
  // into one gap.
  EXPECT_THAT(places,
              ElementsAre(Pair("1", 0), Pair("2", 4), Pair("3", 8), Pair("4", 0), Pair("5", 8)));
}

TEST(TextLayoutTest, ShrinksJustEnoughToFit) {
  const TextStyle style{.size = 4, .minSize = 1};
  EXPECT_EQ(LayOut("ab", style, {10, 10}).fontSize, 4);
  // Five characters at size s are 5s wide, so a width of 10 allows 2; the search may stop slightly
  // off.
  EXPECT_NEAR(LayOut("abcde", style, {10, 10}).fontSize, 2, 0.03);
  EXPECT_EQ(LayOut(std::string(500, 'a'), style, {10, 10}).fontSize, 1);
}

}  // namespace
}  // namespace lanternfold
