/*
 * Checks the arithmetic that places things on the play screen, without opening a scene. The
 * functions under test take plain numbers, such as the aspect ratio or the size of a block, and
 * return places or heights. A panel place is a centre and a size on a screen ten units high and 10
 * * aspect wide, with the origin in the middle and y pointing up. A few shapes are compared number
 * by number, and a sweep over many aspects then checks that panels stay on screen and apart.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/math/rect.h"
#include "play/screen/layout/button_grid.h"
#include "play/screen/layout/screen_layout.h"
#include "play/screen/win/win_row_heights.h"

namespace lanternfold {
namespace {

// The expected places are rounded to three decimals, so they are off by up to 0.0005; the
// tolerance leaves room for that and for float error.
constexpr float kTolerance = 2e-3f;
constexpr float kWide = 16.0f / 9;

void ExpectPlace(const char* panel, const PanelPlace& place, const PanelPlace& expected) {
  SCOPED_TRACE(panel);
  EXPECT_NEAR(place.x, expected.x, kTolerance);
  EXPECT_NEAR(place.y, expected.y, kTolerance);
  EXPECT_NEAR(place.width, expected.width, kTolerance);
  EXPECT_NEAR(place.height, expected.height, kTolerance);
}

// The shift moves the centre only; the sweep uses it to put the board where the layout's offsets
// would take it.
Rect RectOf(const PanelPlace& place, Vec2 shift = {}) {
  return Rect::Around(Vec2{place.x, place.y} + shift, {place.width, place.height});
}

TEST(ScreenLayoutTest, ModernLandscapeCentresTheBoardAndItsColumn) {
  const ScreenLayout layout = ModernLayout(kWide);
  ExpectPlace("title", layout.titleBar, {0, 4.45f, 17.378f, 1});
  // The board spans x from -7.8 to 0.8 and the column from 1.8 to 7.8, so the two together are
  // centred with a gap of one unit.
  ExpectPlace("board", layout.board, {-3.5f, -0.5f, 8.6f, 8.6f});
  ExpectPlace("buttons", layout.buttons, {4.8f, -2.8f, 6, 4});
  ExpectPlace("calculator", layout.calculator, {4.8f, 1.6f, 6, 4.4f});
  // The win screen reaches from -4.8 to 3.8, the height of the board, which the buttons and the
  // calculator share with a gap of 0.2.
  ExpectPlace("win", layout.winScreen, {4.8f, -0.5f, 6, 8.6f});
  EXPECT_EQ(layout.hint, layout.calculator);
  EXPECT_EQ(layout.toolbar, PanelPlace{});
}

TEST(ScreenLayoutTest, ClassicLandscapeMovesTheBoardAsideOnlyWithoutACalculator) {
  const ScreenLayout plain = ClassicLayout(kWide, {});
  ExpectPlace("board", plain.board, {0, 0.6f, 6.6f, 6.6f});
  ExpectPlace("buttons", plain.buttons, {0, -3.9f, 8.1f, 1.8f});
  // Half the screen is 8.889 wide. The menu bar ends at -7.339 - 1.35 = -8.689 and the undo panel
  // at 8.689, so both keep 0.2 from their edge.
  ExpectPlace("menu bar", plain.menuBar, {-7.339f, -4.35f, 2.7f, 0.9f});
  ExpectPlace("undo", plain.undoRedo, {7.789f, -4.35f, 1.8f, 0.9f});
  ExpectPlace("hint", plain.hint, {3.6f, 0.6f, 4.6f, 6.6f});
  EXPECT_EQ(plain.calculator.width, 0);
  // The resting board reaches x = 3.3, over the hint panel that begins at 1.3. Moved by -2.6 it
  // ends at 0.7 and is clear of it.
  EXPECT_FLOAT_EQ(plain.hOffset, -2.6f);

  const ScreenLayout sandwich = ClassicLayout(kWide, {.buttonColumns = 10, .hasCalculator = true});
  EXPECT_FLOAT_EQ(sandwich.board.x, -2.6f);
  // Ten columns of 0.9 make 9, where the default nine make 8.1.
  EXPECT_NEAR(sandwich.buttons.width, 9, kTolerance);
  EXPECT_EQ(sandwich.calculator, sandwich.hint);
  // The board already rests at -2.6 beside the calculator, and the hint takes the calculator's
  // place, so nothing is left to move.
  EXPECT_EQ(sandwich.hOffset, 0);
}

TEST(ScreenLayoutTest, SpareHeightOfAPhoneWidensTheModernMarginsOnly) {
  const ScreenLayout modern = ModernLayout(0.4f);
  ExpectPlace("title", modern.titleBar, {0, 3.632f, 3.8f, 0.736f});
  ExpectPlace("board", modern.board, {0, 0.565f, 3.8f, 3.8f});
  // The block keeps its cells square: 3.8 wide for six columns gives 3.8 * 4 / 6 = 2.533 for four
  // rows. The classic block below has nine columns and three rows, hence 1.267.
  ExpectPlace("buttons", modern.buttons, {0, -2.733f, 3.8f, 2.533f});
  ExpectPlace("hint", modern.hint, {0, -1.95f, 3.8f, 4.1f});
  // Raised by 1.535 the board spans 0.2 to 4.0, just above the hint panel that ends at 0.1. It
  // then covers the place of the title bar.
  EXPECT_NEAR(modern.vOffset, 1.535f, kTolerance);

  const ScreenLayout classic = ClassicLayout(0.4f, {});
  ExpectPlace("buttons", classic.buttons, {0, -3.367f, 3.8f, 1.267f});
  ExpectPlace("hint", classic.hint, {0, -2.05f, 3.8f, 4.9f});
}

TEST(ScreenLayoutTest, EachThresholdBelongsToOneSide) {
  // The two aspects lie a thousandth apart, so a comparison that moves to the other side of the
  // limit shows up here.
  EXPECT_GT(ModernLayout(1.19f).toolbar.width, 0);
  EXPECT_EQ(ModernLayout(1.191f).toolbar.width, 0);
  EXPECT_FLOAT_EQ(ClassicLayout(0.498f, {}).titleBar.height, 0.8f * 0.9f);
  EXPECT_FLOAT_EQ(ClassicLayout(0.499f, {}).titleBar.height, 0.8f * 0.95f);
  EXPECT_FLOAT_EQ(ClassicLayout(0.5525f, {}).titleBar.height, 0.8f);
}

TEST(ScreenLayoutTest, PanelsStayOnScreenAndApartAtEveryShape) {
  // Counting in whole percent avoids the rounding that a float counter would add up before it
  // reached 3.6.
  for (int percent = 30; percent <= 360; ++percent) {
    const float aspect = static_cast<float>(percent) / 100;
    SCOPED_TRACE(aspect);
    const Rect screen = Rect::Around({}, {10 * aspect, 10});
    for (const ScreenLayout& layout :
         {ModernLayout(aspect), ClassicLayout(aspect, {}), ClassicLayout(aspect, {10, true})}) {
      std::vector<Rect> taken;
      for (const PanelPlace& panel : {layout.titleBar, layout.board, layout.buttons, layout.toolbar,
                                      layout.menuBar, layout.undoRedo}) {
        // A place left at its default means that this layout has no such panel.
        if (panel == PanelPlace{}) continue;
        const Rect rect = RectOf(panel);
        EXPECT_EQ(rect.Intersected(screen), rect);
        for (const Rect& other : taken) EXPECT_FALSE(rect.Overlaps(other));
        taken.push_back(rect);
      }
      // The hint panel is not in the list above because it may cover the buttons or the
      // calculator. What it must never cover is the board once that has moved by its offsets.
      const Rect movedBoard = RectOf(layout.board, {layout.hOffset, layout.vOffset});
      EXPECT_FALSE(movedBoard.Overlaps(RectOf(layout.hint)));
      EXPECT_EQ(movedBoard.Intersected(screen), movedBoard);
    }
  }
}

// The column and row of a button in a block whose cells are one unit square.
std::optional<Vec2> CellOf(ButtonSlot slot, const ButtonGridOptions& options, Vec2 block) {
  for (const ButtonPlace& place : PlaceButtons(options, block)) {
    if (place.slot != slot) continue;
    // Positions count from the middle of the block with y up, cells from its top left with rows
    // down. In a 6 by 4 block, position (-0.5, 1.5) becomes column -0.5 + 2.5 = 2 and row 1.5 -
    // 1.5 = 0.
    return Vec2{place.position.x + (block.x - 1) / 2, (block.y - 1) / 2 - place.position.y};
  }
  // No value means that the block leaves the button out, which differs from the cell in the
  // corner, (0, 0).
  return std::nullopt;
}

TEST(ButtonGridTest, SettingsAndFormsMoveTheButtons) {
  using enum ButtonSlot;
  using enum ButtonGridOptions::Form;
  // The form and the block size must fit together, since the expected cells only come out whole
  // when a cell is one unit. The eraser cases show an exchange: Erase goes from column 1 to 4, and
  // Context12 takes column 1.
  const struct {
    ButtonGridOptions options;
    Vec2 block;
    ButtonSlot slot;
    std::optional<Vec2> cell;
  } cases[] = {
      {{}, {6, 4}, Context1, Vec2{2, 0}},
      {{}, {6, 4}, Erase, Vec2{1, 3}},
      {{}, {6, 4}, Specific1, std::nullopt},
      {{.hasPuzzleSpecificButtons = true}, {7, 4}, Specific2, Vec2{1, 1}},
      {{.hasPuzzleSpecificButtons = true}, {7, 4}, Highlight, Vec2{6, 3}},
      {{.eraserUnderNine = true}, {6, 4}, Erase, Vec2{4, 3}},
      {{.eraserUnderNine = true}, {6, 4}, Context12, Vec2{1, 3}},
      {{.sevenOnTop = true}, {6, 4}, Context9, Vec2{4, 0}},
      {{.form = ClassicLandscape}, {9, 2}, Context9, Vec2{8, 1}},
      {{.form = ClassicLandscape}, {9, 2}, Undo, std::nullopt},
      {{.form = ClassicLandscape, .digitsAboveTools = true}, {9, 2}, Erase, Vec2{4, 1}},
      {{.form = ClassicPortrait}, {9, 3}, Redo, Vec2{8, 0}},
      {{.form = ClassicPortrait, .digitsAboveTools = true}, {9, 3}, Context1, Vec2{0, 1}},
      {{.form = ClassicPortrait, .hasPuzzleSpecificButtons = true}, {10, 3}, Specific1, Vec2{9, 2}},
  };
  for (const auto& test : cases) {
    // The pointer difference is the index of the case. It works only because the loop binds a
    // reference into the array; a copy would have an unrelated address.
    EXPECT_EQ(CellOf(test.slot, test.options, test.block), test.cell) << "case " << &test - cases;
  }
}

TEST(WinRowHeightsTest, RowsKeepTheirLimitsAndTheSpacerTakesTheRest) {
  const WinRowHeights tall = WinRowHeights::For(600, true);
  EXPECT_FLOAT_EQ(tall.levelTitle, 100);
  EXPECT_FLOAT_EQ(tall.button, 50);
  // With the second argument true the time row gets 66.7 of the 600, and without it 100.
  EXPECT_FLOAT_EQ(tall.time, 200.0f / 3);
  EXPECT_FLOAT_EQ(tall.spacer, 130);
  EXPECT_FLOAT_EQ(WinRowHeights::For(600, false).time, 100);

  const WinRowHeights small = WinRowHeights::For(160, false);
  EXPECT_EQ(std::tuple(small.title, small.levelTitle, small.button), std::tuple(40, 34, 30));
  EXPECT_FLOAT_EQ(small.time, 10.5f);
}

}  // namespace
}  // namespace lanternfold
