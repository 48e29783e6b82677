/*
 * Builds lines from puzzle text and checks their points, marks, widths, colours and order.
 * Positions are in board units with x as the column and y as the negative row, so the centre of
 * r2c3 is (3, -2). Most tests go through Lines, which shows a board and returns its marked lines.
 * The miniature tests call BuildLines on a root of their own, and the tests of drawn lines
 * instantiate LineObject directly, as neither comes from the shown text.
 */
#include "board/board_test.h"
#include "board/builder/board_steps.h"
#include "board/lines/line_colors.h"
#include "board/lines/line_object.h"
#include "board/lines/line_view.h"

namespace lanternfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Shape = LineMark::Shape;

class LinesTest : public BoardTest {
 protected:
  // In the order in which they were built.
  std::vector<MarkedLine*> Lines(std::string_view text) {
    // Indexes into the result follow the order of building, which goes by family and can differ
    // from the text: a zipper written after a between line is still built before it.
    Show(text);
    return FindAll<MarkedLine>();
  }
};

TEST_F(LinesTest, ALineTypeNamesItsColour) {
  // Three numbers after overrideColor give an alpha of 128/255, and a fourth sets the alpha
  // itself. A family name in place of the numbers borrows that family's colour. A list that is too
  // short or holds a word falls back to the line's own family, and a type without a colour of its
  // own takes the theme's overlay at a quarter alpha.
  const std::pair<const char*, Color> kCases[] = {
      {"renban/endShort", kRenbanColor},
      {"zipper/overrideColor=10=20=30=255", Color::Bytes(10, 20, 30)},
      {"zipper/overrideColor=255=0=0/thin", Color::Bytes(255, 0, 0, 128 / 255.0f)},
      {"zipper/overrideColorrenban", kRenbanColor},
      {"renban/overrideColor=1=two=3", kRenbanColor},
      {"renban/overrideColor=1", kRenbanColor},
      {"palindrome", CurrentTheme().lineHighlightOverlay.WithAlpha(0.25f)},
  };
  for (const auto& [type, color] : kCases) EXPECT_EQ(LineObject::GetColor(type), color) << type;
}

TEST_F(LinesTest, ModifiersAndSharedEndsShapePlainLines) {
  const auto lines = Lines(
      "line:a/startShort/endShort:1,1:1,2:1,3\nline:b/truncateStart/truncateEnd:2,1:2,2:2,3\n"
      "line:basic:3,1:3,2\nline:basic:3,3:3,2\nline:basic:5,1:5,2\n"
      "line:c/fadeAlphaOut/drawBulb:4,1:4,2");
  // startShort takes 0.24 off the first end and endShort 0.2 off the last. Truncating, as on the
  // next line, takes off half a cell, so the line stops at the cell's border.
  EXPECT_THAT(lines[0]->Points(), ElementsAre(IsAt(1.24, -1), IsAt(2, -1), IsAt(2.8, -1)));
  EXPECT_THAT(lines[1]->Points(), ElementsAre(IsAt(1.5, -2), IsAt(2, -2), IsAt(2.5, -2)));
  // Two lines ending in r3c2 each stop 0.2 before its centre, one at 1.8 and the other at 2.2. The
  // line in row 5 shares its end with no other and runs right up to 2.
  EXPECT_THAT(lines[2]->Points().back(), IsAt(1.8, -3));
  EXPECT_THAT(lines[3]->Points().back(), IsAt(2.2, -3));
  EXPECT_THAT(lines[4]->Points().back(), IsAt(2, -5));
  // Each key is an alpha followed by a place along the line: full until nine tenths of the length,
  // then down to nothing at the tip.
  EXPECT_EQ(lines[5]->AlphaKeys(),
            (std::vector<LineRenderer::AlphaKey>{{1, 0}, {1, 0.9f}, {0, 1}}));
  EXPECT_THAT(lines[5]->Marks().at(0).centre, IsAt(1, -4));
}

TEST_F(LinesTest, ADrawnLineFollowsThePaletteAndIgnoresABadNumber) {
  const auto draw = [](const char* type) -> LineObject& {
    Line line({{1, 1}, {1, 2}}, type);
    line.onEdge = true;
    auto& view = Instantiate<LineObject>(LineObjectPrefab);
    view.Initialize(line);
    return view;
  };
  const LineObject &good = draw("drawnLine:2"), &bad = draw("drawnLine:11");
  // The palette changes after both lines were built, so the good one passes only if it looks up
  // its colour again on the broadcast. Its number counts from 1, so drawnLine:2 takes entry 1 of
  // the new palette. Number 11 falls back to the overlay colour.
  ThemeManager::IncrementHighlightIndex();
  ThemeManager::instance->OnThemeChanged();
  EXPECT_EQ(good.GetColor(), (ThemeManager::GetHighlightColors()[1] * 0.75f).WithAlpha(0.8f));
  EXPECT_THAT(good.lineRenderer->Points().front(), IsAt(0.5, -0.5));
  EXPECT_EQ(bad.GetColor(), OverlayColor());
}

TEST_F(LinesTest, ACellInksItsTextsForTheWideLinesThroughItWhileTheyLast) {
  Show("variant:between_lines\nline:renban:1,1:1,2\nline:between:5,1:5,2:5,3");
  const auto ink = [&](int row, int column) { return At(row, column).views.valueText->GetColor(); };
  const Color plain = CurrentTheme().userText;
  EXPECT_LT(ink(1, 1).Luminance(), plain.Luminance());
  EXPECT_EQ(ink(5, 2), plain);  // A thin line is crossed, not stood on.

  // The player draws a line, takes it away and draws another in its place.
  const auto draw = [&] {
    auto& drawn = Instantiate<LineObject>(LineObjectPrefab, *host_->board.puzzleObj);
    drawn.Initialize(Line({{3, 3}, {3, 4}}, "drawnLine:2"));
    Frames();
    // The scene object is returned so that the test can destroy the line again.
    return &drawn.Object();
  };
  SceneObject* drawn = draw();
  EXPECT_LT(ink(3, 3).Luminance(), plain.Luminance());
  EXPECT_EQ(ink(2, 3), plain);
  drawn->Destroy();
  // No frame runs between the removal of the old line and the building of the new one. The cell
  // therefore goes straight from one line to the other and must not be left with the plain ink.
  drawn = draw();
  EXPECT_LT(ink(3, 3).Luminance(), plain.Luminance());
  drawn->Destroy();
  // The plain ink is expected only after two frames without the line.
  Frames(2);
  EXPECT_EQ(ink(3, 3), plain);
}

TEST_F(LinesTest, ArrowsRunFromTheRimOfTheirBulbToAHead) {
  const auto lines = Lines(
      "style:pill_arrow\narrowLine:1,1:1,2:1,3\narrowLine:2,2:3,3\narrowLine:9,9:8,7\n"
      "arrowLine:3,1:3,2\npillArrowLine:5,1:5,2:5,3:5,4\nline:three_pill_arrow:6,1:7,1:8,1:9,2");
  // The shaft starts at the bulb's rim, 0.42 from the centre, and ends 0.25 before the last centre
  // to leave room for the head.
  EXPECT_THAT(lines[0]->Points(), ElementsAre(IsAt(1.42, -1), IsAt(2, -1), IsAt(2.75, -1)));
  // On an arrow of two cells the shaft leaves the bulb towards the head's end, not the cell's
  // middle.
  EXPECT_THAT(lines[1]->Points(), ElementsAre(IsAt(2.2542, -2.2542), IsAt(2.82, -2.82)));
  // Angles run anticlockwise from the right. The way from r2c2 to r3c3 goes one right and one
  // down, which is 315 degrees. The last step from r9c9 to r8c7 goes two left and one up, which is
  // 153.43.
  EXPECT_NEAR(lines[1]->Marks().back().angle, 315, 0.01);
  EXPECT_NEAR(lines[2]->Marks().back().angle, 153.43, 0.01);
  EXPECT_THAT(lines[3]->Points(), ElementsAre(IsAt(1.315, -3), IsAt(1.75, -3)));

  const LineMark &flat = lines[4]->Marks().front(), &upright = lines[5]->Marks().front();
  // The pill covers the first two cells, so its centre lies between them and the shaft leaves 0.4
  // beyond the second. The three-cell pill below covers r6c1 to r8c1 and is centred on r7c1.
  EXPECT_THAT(flat.centre, IsAt(1.5, -5));
  EXPECT_GT(flat.size.x, flat.size.y);
  EXPECT_THAT(lines[4]->Points().front(), IsAt(2.4, -5));
  EXPECT_THAT(upright.centre, IsAt(1, -7));
  EXPECT_GT(upright.size.y, 2);
  EXPECT_THAT(lines[5]->Points().front(), IsAt(1.2296, -8.2296));
}

TEST_F(LinesTest, AThermometerHasABulbUnlessItBranchesOffAnother) {
  const auto lines =
      Lines("style:thermo\nfogPositions:9,9\nline:1,1:1,2:1,3\nline:1,3:2,3\nline:1,1:2,1");
  EXPECT_THAT(lines[0]->Marks(), SizeIs(1));
  // This line starts where the first one ends, so it counts as a branch and gets no bulb. The
  // third starts on the first one's bulb cell and keeps a bulb of its own.
  EXPECT_THAT(lines[1]->Marks(), IsEmpty());
  EXPECT_THAT(lines[2]->Marks(), SizeIs(1));
  EXPECT_EQ(lines[0]->Width(), 0.2f);
}

TEST_F(LinesTest, AThermometerIsOneEvenCoatFromBulbToTip) {
  Show("style:thermo\nline:1,1:1,2:1,3");
  const Color shaft = PixelAt(World(1, 2));
  // Makes sure that the shaft differs from an empty cell; otherwise the comparisons below would
  // also hold if nothing were drawn.
  EXPECT_NE(shaft, PixelAt(World(3, 3)));
  // The point (1.3, -1) lies where shaft and bulb overlap, and (0.8, -0.8) where there is only the
  // bulb. Blending one over the other would give the overlap a different shade.
  for (const Vec2 inBulb : {Vec2{1, -1}, {1.1f, -1.1f}, {1.3f, -1}, {0.8f, -0.8f}}) {
    EXPECT_EQ(PixelAt(World(inBulb)), shaft);
  }
}

TEST_F(LinesTest, BetweenLinesStopAtTheirMarks) {
  const auto lines = Lines(
      "style:between_lines\nvariant:parity_bridge\nvariant:lockout_lines\nline:lockout:5,1:5,2\n"
      "line:between:1,1:1,2:2,3\nline:parity_bridge:3,1:3,2:4,3");
  EXPECT_EQ(lines[0]->Marks().at(1).shape, Shape::Diamond);
  // The gap is measured along the line. The straight start stops 0.46 from the centre, while the
  // diagonal end stops about 0.32 away on each axis, which is again roughly 0.46. The mark itself
  // stays on the cell's centre.
  EXPECT_THAT(lines[1]->Points(), ElementsAre(IsAt(1.46, -1), IsAt(2, -1), IsAt(2.68, -1.68)));
  EXPECT_THAT(lines[2]->Points(), ElementsAre(IsAt(1.4, -3), IsAt(2, -3), IsAt(2.71, -3.71)));
  EXPECT_THAT(lines[2]->Marks().at(1).centre, IsAt(3, -4));
  EXPECT_EQ(lines[2]->Width(), 2 * lines[1]->Width());
}

TEST_F(LinesTest, AThemeBroadcastKeepsTheColoursThatLinesHaveOfTheirOwn) {
  const auto lines = Lines(
      "style:thermo_renban_arrow\nvariant:index_lines\nline:arrow/overrideColor=1=2=3:1,1:1,2\n"
      "line:thermo/overrideColor=1=2=3:2,1:2,2\nline:3,1:3,2\nline:index:4,1:4,2\n"
      "line:renban_thermo:5,1:5,2");
  // Switched after the lines were built. OverlayColor is read further down and so belongs to the
  // dark theme: the plain line has to follow it, and the other four must not.
  ThemeManager::instance->SetThemeByName("LNF Default Dark");
  std::vector<Color> colors;
  colors.reserve(lines.size());
  for (const MarkedLine* line : lines) colors.push_back(line->GetColor());
  const Color own = Color::Bytes(1, 2, 3, 128 / 255.0f);
  EXPECT_THAT(colors, ElementsAre(own, own, OverlayColor(), Color::Bytes(145, 231, 220, 0.75f),
                                  kRenbanColor));
}

// Every family with a view of its own, and a plain one.
constexpr const char* kFamilies[] = {"arrow",  "pill_arrow",    "three_pill_arrow", "thermo",
                                     "index",  "lockout",       "renban_thermo",    "between",
                                     "zipper", "parity_bridge", "mod_6_fibonacci"};

TEST_F(LinesTest, LinesOfAnyLengthDrawWhatTheyCan) {
  // The styles are needed for the families to be built at all on a board.
  std::string text =
      "style:pill_arrow_thermo_renban\nvariant:index_lines\nvariant:lockout_lines\n"
      "variant:between_lines\nvariant:parity_bridge\nvariant:mod_6_fibonacci\nvariant:zipper_lines";
  for (const char* family : kFamilies) {
    // No cell, one cell, two cells, and one cell named three times, which gives a line without
    // length. Combined with every modifier below, these are the cases where shortening or fading
    // has little or nothing to work on.
    for (const char* cells : {"", ":1,1", ":1,1:1,2", ":2,1:2,1:2,1"}) {
      text += std::string("\nline:") + family +
              "/startShort/endShort/truncateStart/truncateEnd/drawBulb/fadeAlphaIn" + cells;
    }
  }
  // Even a line without cells gets its object, so 11 families with 4 shapes make 44.
  EXPECT_THAT(Lines(text), SizeIs(4 * std::size(kFamilies)));
  EXPECT_TRUE(Paint());
}

TEST_F(LinesTest, TheBoardNeedsAFamilysStyleAndAMiniatureDoesNot) {
  std::string text;
  for (const char* family : kFamilies) text += std::string("line:") + family + ":1,1:1,2:1,3:1,4\n";
  // No style is named, so the board builds just one of the eleven families, while the miniature
  // below builds ten from the same text.
  EXPECT_THAT(Lines(text), SizeIs(1));

  SceneObject& root = BoardPlacement::Miniature({0, 1}, 7).ApplyTo(SceneRoot().AddChild());
  BuildLines({root, *BoardOf(text, 6), BoardSite::Kind::Miniature});
  const auto lines = root.GetAllInChildren<MarkedLine>();
  ASSERT_THAT(lines, SizeIs(std::size(kFamilies) - 1));
  // Seven cells share a width of 1 around the origin, with r0c1 in the top left corner. The centre
  // of r1c1 is therefore half a cell in from the left and one and a half down, about (-0.43,
  // 0.29).
  EXPECT_THAT(root.ToWorld().Map(lines[0]->Marks().at(0).centre),
              IsAt(-0.5 + 0.5 / 7, 0.5 - 1.5 / 7));
}

// Where two lines cross, the one built later lies over the other.
TEST_F(LinesTest, TheBoardAndAMiniatureEachLayTheFamiliesInTheirOwnOrder) {
  std::string text =
      "style:pill_arrow_thermo_renban\nvariant:index_lines\nvariant:lockout_lines\n"
      "variant:between_lines\nvariant:parity_bridge\n";
  int row = 0;
  for (const char* family : kFamilies) {
    if (std::string_view(family) == "mod_6_fibonacci") continue;
    ++row;
    // Each family gets a row of its own, so no line shares a cell with another.
    text += std::string("line:") + family + ":" + std::to_string(row) +
            ",1:" + std::to_string(row) + ",2\n";
  }
  // Reads the types in the order in which the views are found, which stands for the order of
  // building.
  const auto families = [](const auto& views) {
    std::vector<std::string> types;
    types.reserve(views.size());
    for (const LineView* view : views) types.push_back(view->GetLine().lineType);
    return types;
  };

  Show(text);
  // The text names between before zipper, but the board builds the zipper first. The miniature
  // below starts with the thermometers instead and leaves lockout until after between.
  EXPECT_THAT(families(FindAll<LineView>()),
              ElementsAre("arrow", "pill_arrow", "three_pill_arrow", "thermo", "index", "lockout",
                          "renban_thermo", "zipper", "between", "parity_bridge"));

  SceneObject& root = BoardPlacement::Miniature({0, 1}, 9).ApplyTo(SceneRoot().AddChild());
  BuildLines({root, *BoardOf(text, 9), BoardSite::Kind::Miniature});
  EXPECT_THAT(families(root.GetAllInChildren<LineView>()),
              ElementsAre("thermo", "index", "renban_thermo", "arrow", "pill_arrow",
                          "three_pill_arrow", "zipper", "between", "lockout", "parity_bridge"));
}

TEST_F(LinesTest, ModSixLinesCarryArrowsAndZippersAMiddle) {
  const auto lines = Lines(
      "style:mod_6_fibonacci\nvariant:zipper_lines\nvariant:ziffer_lines\n"
      "line:mod_6_fibonacci/pink_mod_6/golden_mod_6/truncateEnd:0,1:1,1:1,2\n"
      "line:zipper:3,1:3,2:3,3\nline:ziffer:4,1:4,2:4,3:4,4");
  EXPECT_EQ(lines.back()->GetColor(), Color::Bytes(255, 180, 221, 0.9f));
  // The arrows sit 0.25 before and 0.25 after the bend in r1c1. The first points down, at 270
  // degrees, because the line comes in from row 0 above the grid.
  EXPECT_THAT(PlacesOf("DirectionArrow"), ElementsAre(IsAt(1, -0.75), IsAt(1.25, -1)));
  EXPECT_NEAR(Named("DirectionArrow").at(0)->Rotation(), 270, 0.01);
  // With three cells the middle is the second cell; with four it falls on the border between the
  // second and third.
  EXPECT_THAT(PlacesOf("CentreMark"), ElementsAre(IsAt(2, -3), IsAt(2.5, -4)));
}

}  // namespace
}  // namespace lanternfold
