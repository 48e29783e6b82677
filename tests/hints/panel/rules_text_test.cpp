/*
 * Turns short puzzle descriptions into grids and checks the rules page that RulesText words for
 * them. The fixture's Rules goes from description lines to the finished page, and Headings reduces
 * that page to its paragraph titles. One test compares titles across many styles, while the others
 * compare exact wording, where the grid or the edition changes it.
 */
#include <gmock/gmock.h>

#include "hints/panel/hint_texts.h"
#include "model/puzzle/puzzle_grid.h"
#include "support/text.h"
#include "testing/puzzle_test.h"

namespace lanternfold {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

class RulesTextTest : public PuzzleTest {
 protected:
  static std::string Rules(const std::string& lines, int size = 9,
                           GameID edition = GameID::Lanternfold) {
    // The parse result is dereferenced unchecked, so the lines passed in must describe a puzzle
    // that parses.
    return RulesText(*PuzzleGrid::ParsePuzzleGrid(PuzzleText(lines, size)), edition);
  }

  static std::string Headings(const std::string& lines) {
    std::vector<std::string> headings;
    const std::string page = PlainText(Rules(lines));
    for (const std::string_view line : Split(page, '\n')) {
      // A title is the text before the first colon, so "Classic: Every row..." yields "Classic".
      // Lines without a colon, such as the page title, drop out.
      if (ContainsText(line, ":")) headings.emplace_back(line.substr(0, line.find(':')));
    }
    return Join(headings, ", ");
  }
};

TEST_F(RulesTextTest, APuzzleGetsTheParagraphsOfItsOwnRulesAndNoOthers) {
  // The titles are joined in page order, so each row pins the order of the paragraphs as well as
  // their presence.
  const std::pair<const char*, const char*> cases[] = {
      {"style:miracle", "Classic, Knight, King, Non-Consecutive"},
      {"style:pill_arrow", "Classic, Arrow, Pill Arrow"},
      {"style:kropki_xv", "Classic, Full Domino"},
      {"style:partial_kropki_partial_xv", "Classic, Partial Domino"},
      {"style:partial_kropki_xv", "Classic, Partial Kropki, Full XV"},
      {"style:partial_kropki_xv\ncustomString:hidePartialKropkiRule", "Classic, Full XV"},
      {"style:xv\nfogPositions:1,1\ncustomRules:Be kind.",
       "Custom, Fog of War, Classic, Full XV, Fog XV Note"},
      {"style:slow_thermo", "Classic, Slow Thermometer"},
      {"style:sequence_thermo", "Classic, Sequence Thermometer"},
      {"style:sequence_lines\nvariant:thermo", "Classic, Thermometer, Sequence Lines"},
      {"style:serial_killer", "Classic, Serial Killer"},
      {"style:serial_killer\nvariant:killer", "Classic, Killer, Serial Killer"},
      {"style:almost_palindrome", "Classic, Almost Palindrome"},
      {"style:little_killer", "Classic, Little Killer"}};
  for (const auto& [lines, headings] : cases) EXPECT_EQ(Headings(lines), headings) << lines;
}

TEST_F(RulesTextTest, TheWordsFollowTheGrid) {
  EXPECT_EQ(Rules("style:classic", 6),
            "<b>How to Play</b>\n\n<b>Classic:</b> Every row, column and box must have all numbers "
            "from 1 to 6 exactly once.");
  EXPECT_THAT(Rules("style:classic\nvariant:extra_regions", 6), EndsWith("from 1 to 6 once each."));
  // Custom rules that start with OverRide replace the style's own paragraphs, and the word itself
  // is not printed.
  EXPECT_EQ(Rules("style:killer\ncustomRules:OverRide Only this."),
            "<b>How to Play</b>\n\nOnly this.");

  const auto killer = PuzzleGrid::ParsePuzzleGrid(PuzzleText("style:killer\ncage:1,1:1,2"));
  EXPECT_THAT(RulesText(*killer, GameID::Dune), Not(HasSubstr("(if given)")));
  // The same grid is worded twice with just this flag changed, which ties the words "(if given)"
  // to a cage whose sum is hidden.
  killer->cages.front().hideSum = true;
  EXPECT_THAT(RulesText(*killer, GameID::Dune), HasSubstr("cage (if given) and numbers"));
}

TEST_F(RulesTextTest, OtherEditionsWordAStyleAsOneParagraph) {
  // Here the style's rules run on as clauses of a single sentence, so the whole string is compared
  // instead of its titles.
  EXPECT_EQ(Rules("style:nc_arrow_king", 9, GameID::Iris),
            "<b>How to play</b>\n\nIn Non-Consecutive Arrow King Sudoku, every row, column and box "
            "must have all numbers from 1 to 9 exactly once. In addition, the numbers along the "
            "shaft of each arrow must sum to the number at the base; two directly adjacent cells "
            "cannot contain consecutive numbers; and you cannot have the same number twice within "
            "a king's move (the 8 cells directly surrounding each cell).");
  EXPECT_THAT(Rules("style:killer_thermo", 9, GameID::Hazel), Not(HasSubstr("cage")));
}

}  // namespace
}  // namespace lanternfold
