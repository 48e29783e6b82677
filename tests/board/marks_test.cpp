/*
 * Shows puzzle texts with clues, marks, cages, stamps and regions, and checks what the board makes
 * of them. The checks read the places of named objects, the texts they hold or the colour of
 * painted pixels, with x as the column and y as the negative row. A test may call Show more than
 * once, and what it looks up afterwards belongs to the latest board, so nothing found earlier
 * should be kept across a Show.
 */
#include "board/board_test.h"
#include "board/marks/stamp_helper.h"
#include "engine/draw/line_renderer.h"

namespace lanternfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using MarksTest = BoardTest;
using Sets = std::vector<std::vector<int>>;

TEST_F(MarksTest, ASandwichClueKnowsItsSets) {
  Show("clue:0:1:10\nclue:0:2:35\nclue:0:3:0\nclue:0:4:many");
  const auto clues = FindAll<PCO_Sandwich>();
  // The sets use only the digits 2 to 8, so 1 and 9 are not offered for 10. All seven together
  // make 35, which leaves a single set for that clue. A sum of 0 or a word gives none.
  EXPECT_EQ(clues[0]->GetPossibleCombinations(), (Sets{{2, 3, 5}, {2, 8}, {3, 7}, {4, 6}}));
  EXPECT_EQ(clues[1]->GetPossibleCombinations(), (Sets{{2, 3, 4, 5, 6, 7, 8}}));
  EXPECT_THAT(clues[2]->GetPossibleCombinations(), IsEmpty());
  EXPECT_THAT(clues[3]->GetPossibleCombinations(), IsEmpty());

  // All four sets start out as considered. Index 1 switches the second one off, while 4 and -1 are
  // out of range and must change nothing.
  for (const int index : {1, 4, -1}) clues[0]->ToggleConsideredCombination(index);
  EXPECT_THAT(clues[0]->GetConsideredCombinations(), ElementsAre(true, false, true, true));
}

TEST_F(MarksTest, OneHighlightRunsAlongASandwichCluesRowOrColumn) {
  Show("clue:0:2:10\nclue:3:7:10", 6);
  const auto shownBy = [&](std::size_t index) {
    PCO_Sandwich& clue = *FindAll<PCO_Sandwich>().at(index);
    clue.ShowLineHighlight();
    const SceneObject& strip = Find<LineHighlight>()->Object();
    // The strip is a child of the clue, so its box goes through the strip's own transform first
    // and then the clue's to reach board units.
    const Rect area = (clue.Object().ToParent() * strip.ToParent()).Map(strip.Box());
    return std::vector{area.min, area.max};
  };
  EXPECT_THAT(shownBy(0), ElementsAre(IsAt(1.96, -6.5), IsAt(2.04, -0.5)));
  // Column 7 is just outside a grid of six, so this clue belongs to row 3 and its strip runs from
  // 0.5 to 6.5. Showing it takes the highlight away from the first clue, which is why Remove
  // succeeds only once.
  EXPECT_THAT(shownBy(1), ElementsAre(IsAt(0.5, -3.04), IsAt(6.5, -2.96)));
  EXPECT_TRUE(LineHighlight::Remove());
  EXPECT_FALSE(LineHighlight::Remove());
}

TEST_F(MarksTest, ALittleKillersArrowLiesInTheCornerThatItNames) {
  Show("clue:0:2:10:little_killer:bottomRight\nclue:10:2:10:little_killer:topRight");
  const auto isInked = [&](Vec2 point) { return PixelAt(World(point)).IsDark(); };
  EXPECT_TRUE(isInked({2.37f, -0.37f}));
  // The opposite corner of the same clue, centred on (2, 0), has to stay bare.
  EXPECT_FALSE(isInked({1.63f, 0.37f}));
  EXPECT_TRUE(isInked({2.37f, -9.63f}));
}

TEST_F(MarksTest, QuadruplesArrangeTheirNumbers) {
  // Numbers of one digit are packed together and those of two digits are stacked. A list with
  // something other than a number in it is shown as written.
  const struct {
    std::string info, plain, inFog;
  } kCases[] = {
      {"5,6", "56", "56"},           {"1,2,3", "123", "1 2\n3"}, {"1,2,3,4", "12\n34", "1 2\n3 4"},
      {"12,34", "12\n34", "12\n34"}, {"1,b", "1,b", "1,b"},
  };
  for (const auto& [info, plain, inFog] : kCases) {
    Show("cornerData:quadruple:2,3:" + info, 6);
    EXPECT_EQ(host_->board.cornerObjects.at(0)->text->GetText(), plain);
    // The fog lies on r6c6, away from the mark at r2c3, and the kind of mark changes as well.
    Show("fogPositions:6,6\ncornerData:exclusion:2,3:" + info, 6);
    EXPECT_EQ(host_->board.cornerObjects.at(0)->text->GetText(), inFog);
  }
  EXPECT_THAT(PlacesOf("CornerMark"), ElementsAre(IsAt(3.5, -2.5)));
}

TEST_F(MarksTest, OnlyCornerTextsAreShownInCells) {
  Show("cellData:cornerText:2,3:A\ncellData:other:1,1:B");
  EXPECT_THAT(PlacesOf("CellMark"), ElementsAre(IsAt(2.75, -1.75)));
}

TEST_F(MarksTest, EdgeMarksAreMadeOncePerPairAndNeedTheirStyle) {
  const std::string edges = "edgeType:2:1:1:1:blackDot\nedgeType:1:2:1:3:xEdge\n";
  Show(edges + "style:partial_kropki");
  ASSERT_EQ(host_->board.edgeObjects.size(), 1u);
  // The text names r2c1 first, but the pair is stored with r1c1 in front. The X is left out
  // because its style is missing.
  EXPECT_EQ(host_->board.edgeObjects[0].pos1, GridPosition(1, 1));
  EXPECT_THAT(PlacesOf("BlackDot"), ElementsAre(IsAt(1, -1.5)));

  Show(edges + "style:partial_xv\nfogPositions:9,9");
  EXPECT_EQ(Named("XEdge").at(0)->Get<Drawable>()->GetColor(), Color::Bytes(163, 221, 255));
}

TEST_F(MarksTest, NumberedDotsShowTheirNumberAndNeedTwoCells) {
  const auto puzzle = BoardOf(
      "style:ratio\nvariant:sum_dot\nedgeType:2:4:3:4:ratioDot\nedgeType:2:2:2:3:differenceDot\n"
      "edgeType:1:1:1:2:sumDot\nedgeType:1:1:0:1:sumDot\nedgeType:1:9:1:10:ratioDot\n"
      "edgeType:9:1:10:1:differenceDot\nedgeType:9:8:9:9:ratioDot");
  // With a 0 in r9c9 the last ratio dot has no number to show and is dropped, as are the three
  // dots that reach outside the grid. Three of the seven remain. The puzzle is changed before it
  // is built, which is why the test uses a host of its own instead of Show.
  puzzle->cells.at({9, 9}).value = 0;
  auto& other = SceneRoot().AddChild().Add<PlainHost>();
  other.Build(puzzle);
  std::vector<std::string> numbers;
  for (const PuzzleEdgeObject& edge : other.board.edgeObjects) {
    numbers.push_back(edge.obj->Name() + edge.obj->GetInChildren<Text>()->GetText());
  }
  EXPECT_THAT(numbers, ElementsAre("DifferenceDot5", "RatioDot3", "SumDot8"));
}

TEST_F(MarksTest, CageRangeSignsTakeTheFirstOfEqualDigits) {
  // The second cage has no cells and must not add any signs.
  Show("style:cage_range\ncage:1,2:1,7:1,8:2,5:2,4\ncage:hideSum");
  EXPECT_THAT(PlacesOf("CageRangeLessThan"), ElementsAre(IsAt(8, -1)));
  EXPECT_THAT(PlacesOf("CageRangePlus"), ElementsAre(IsAt(7, -1)));
}

TEST_F(MarksTest, AFortressHasArrowsOnlyTowardsOtherCells) {
  Show("style:fortress\nstamp:fortress:1:5\nstamp:fortress:1:6\nstamp:moat:3:3", 6);
  // Each arrow sits 0.39 from its cell's centre. r1c5 points left and down but not right, where
  // r1c6 is a fortress too, and r1c6 only points down. Upwards and to the right of r1c6 there is
  // no cell. The moat's style is not named, so its stamp shows nothing.
  EXPECT_THAT(PlacesOf("fortress"),
              UnorderedElementsAre(IsAt(4.61, -1), IsAt(5, -1.39), IsAt(6, -1.39)));
  EXPECT_THAT(PlacesOf("moat"), IsEmpty());
}

TEST_F(MarksTest, HeavyLinesFollowTheRegions) {
  // The borders right of r1c2, below r2c1, right of r1c3 and below r3c1.
  const auto heavyBorders = [&](std::string_view lines) {
    Show(lines, 6);
    std::string found;
    for (const Vec2 point : {Vec2{2.5f, -1}, {1, -2.5f}, {3.5f, -1}, {1, -3.5f}}) {
      found += PixelAt(World(point)).IsDark() ? '#' : '.';
    }
    return found;
  };
  // Regions are two rows high and three columns wide by default, so the heavy borders are below
  // r2c1 and right of r1c3. The vertical style swaps the two measures, and in the irregular one
  // the border follows the three cells listed.
  EXPECT_EQ(heavyBorders(""), ".##.");
  EXPECT_EQ(heavyBorders("style:vertical_six_by_six"), "#..#");
  EXPECT_EQ(heavyBorders("style:irregular\ncellContainer:1,1:1,2:2,1"), "##..");
}

TEST_F(MarksTest, DiagonalsSpanTheGridWhateverItsSize) {
  Show("magicSquareDiagonals:true", 6);
  const auto& points = Named("Diagonal").at(1)->Get<LineRenderer>()->Points();
  // The ends stay 0.025 inside the outer corners, which are at 0.5 and 6.5 in a grid of six.
  EXPECT_THAT(points, ElementsAre(IsAt(0.525, -0.525), IsAt(6.475, -6.475)));
}

TEST_F(MarksTest, AnUnknownStampHasNoPicture) {
  // A name that leads to a picture elsewhere has to give the empty sprite as well.
  EXPECT_EQ(StampHelper::GetSprite("../icons/back"), Sprite{});
}

}  // namespace
}  // namespace lanternfold
