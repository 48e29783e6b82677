/*
 * Builds small pictures of puzzles from text and checks them by their pixels, visible texts and
 * line objects. Show stores the puzzle under level_1, opens a scene holding one
 * LevelSelectPuzzleGrid and sets it up; PointAt then turns a row and column into the screen point
 * to sample. The puzzle has to be stored before SetupGrid, which is given just the level's name
 * and a colour.
 */
#include "menus/miniature/level_select_puzzle_grid.h"

#include "board/cells/cell_object.h"
#include "board/cells/cell_plate.h"
#include "board/lines/line_view.h"
#include "menus/levels/level_list_test.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr float kSide = 9.6f;  // Of the miniature on screen, in world units.

class MiniatureTest : public LevelListTest {
 protected:
  void SetUp() override {
    Boot(GameID::Lanternfold, {720, 720});
    AddPack({{}});
  }

  LevelSelectPuzzleGrid& Show(const std::string& text) {
    SetPuzzle(1, text);
    Open([](SceneObject& scene) { scene.AddChild().SetScale(kSide).Add<LevelSelectPuzzleGrid>(); });
    auto& grid = *Find<LevelSelectPuzzleGrid>();
    grid.SetupGrid({.levelName = "level_1"}, kWhite);
    Frames(2);
    return grid;
  }

  // A point of the board, in cells, when `across` cells from `first` on fill the square.
  static Vec2 PointAt(float row, float column, GridPosition first = {1, 1}, int across = 9) {
    // Rows count downwards while y grows upwards, hence the opposite signs. Whole numbers are cell
    // centres and halves are borders: row 1, column 1 of nine gives (0.5 / 9 - 0.5) * 9.6, about
    // -4.27, for x and +4.27 for y.
    return Vec2{(column - first.column + 0.5f) / across - 0.5f,
                0.5f - (row - first.row + 0.5f) / across} *
           kSide;
  }
};

TEST_F(MiniatureTest, LinesAndBoxLinesLieOnTheCellsForEverySetOfClueSides) {
  const Color ground = CurrentTheme().cellBackground;
  for (int size : {6, 9}) {
    for (int sides = 0; sides < 16; ++sides) {
      SCOPED_TRACE(std::to_string(size) + " with sides " + std::to_string(sides));
      const int top = sides & 1, left = sides >> 1 & 1, bottom = sides >> 2 & 1, right = sides >> 3;
      const std::string beyond = std::to_string(size + 1);
      std::string extra = "line:thermo:5,2:5,3\n";
      if (top) extra += "clue:0:2:21\n";
      if (left) extra += "clue:2:0:22\n";
      if (bottom) extra += "clue:" + beyond + ":2:23\n";
      if (right) extra += "clue:2:" + beyond + ":24\n";
      Show(PuzzleText(size, extra));

      const auto at = [&](float row, float column) {
        // A clue on top or left moves the first row or column to 0. The cells stay square, so the
        // direction with more clue sides sets the size: clues above and below a board of nine make
        // eleven cells across.
        return PointAt(row, column, {1 - top, 1 - left},
                       size + std::max(top + bottom, left + right));
      };
      const auto isGround = [&](Vec2 point) {
        return ContrastRatio(PixelAt(point), ground) < 1.02f;
      };
      EXPECT_FALSE(isGround(at(5, 2.7f))) << "the thermometer";
      EXPECT_TRUE(isGround(at(5.4f, 2.7f))) << "beside it";
      EXPECT_GT(ContrastRatio(PixelAt(at(2, 3.5f)), ground), 4) << "a box line";
      if (left) {
        EXPECT_LT((FindText("22")->Object().WorldPosition().XY() - at(2, 0)).Length(), 1e-3);
      }
    }
  }
}

TEST_F(MiniatureTest, LockoutLinesLieOverThePlainAndBetweenLines) {
  Show(PuzzleText(9, "line:lockout:5,1:5,3\nline:renban:4,2:6,2\nline:between:5,2:5,4\n"));
  std::vector<std::string> drawn;
  for (const LineView* view : FindAll<LineView>()) drawn.push_back(view->GetLine().lineType);
  EXPECT_EQ(drawn, (std::vector<std::string>{"renban", "between", "lockout"}));
}

TEST_F(MiniatureTest, ShowsGivensCluesAndCageNumbersAndNothingElse) {
  Show(PuzzleText(9, "clue:0:1:x\nclue:0:2:35\ncage:9,7:9,8\ncage:override=44:5,5:5,6\n"));
  // The 27 givens are joined by 35, 13 and 44; the clue x is not drawn, and the override replaces
  // the cage's sum.
  EXPECT_EQ(VisibleTexts().size(), 27u + 3);
  EXPECT_TRUE(FindText("35") && FindText("13") && FindText("44"));

  Show(PuzzleText(9, "variant:round_off\ncage:1,4:1,5\ncage:5,4:5,5:5,6\n"));
  EXPECT_EQ(VisibleTexts().size(), 27u + 1) << "a cage of three has no rounded number";
  EXPECT_TRUE(FindText("50"));
}

TEST_F(MiniatureTest, ColoursCellsByThePuzzlesRules) {
  const struct {
    const char *lines, *color;
  } cases[] = {{"variant:159\n", "lightRed"},
               {"variant:extra_regions\ncage:hideSum:1,5:1,6\n", "extraRegion"},
               {"stamp:fortress:1:5\n", "fortressCell"},
               {"variant:trio\nvariant:159\n", "trioBlue"}};
  for (const auto& [lines, color] : cases) {
    Show(PuzzleText(9, lines));
    const Color expected = ReadableGround(CellObject::GetColorFromString(color), CurrentTheme())
                               .Over(CurrentTheme().cellBackground);
    // Column 4.56 is just inside the left edge of the fifth cell, clear of a digit in its middle.
    // In the last case trio takes precedence over 159.
    EXPECT_LT((PixelAt(PointAt(1, 4.56f)).ToVec4() - expected.ToVec4()).Length(), 0.02) << color;
  }
}

TEST_F(MiniatureTest, FogHidesGivensAndMarksButNotTheBoxLines) {
  Show(PuzzleText(9, "variant:kropki\nline:thermo:1,1:1,2\nnoFogPositions:9,9\n"));
  // Walks along the middle of the first cell, where the thermometer begins; one unbroken fog
  // colour means that nothing shows through.
  for (float column = 0.7f; column < 1.45f; column += 0.05f) {
    EXPECT_EQ(PixelAt(PointAt(1, column)).ToHex(), "ABABAB");
  }
  EXPECT_TRUE(PixelAt(PointAt(2, 3.5f)).IsDark());

  // The reader fogs nine rows and columns whatever the size.
  Show(PuzzleText(6, "noFogPositions:1,1\nclue:1:7:9\n"));
  // The clue in column 7 widens the picture to seven cells, so column 7 is visible here although
  // the board ends at 6.
  EXPECT_NE(PixelAt(PointAt(3, 7, {1, 1}, 7)).ToHex(), "ABABAB");
}

TEST_F(MiniatureTest, BuildsOnceAndLeavesNothingOfAPuzzleThatCannotBeDrawn) {
  LevelSelectPuzzleGrid& grid = Show(PuzzleText());
  grid.SetupGrid({.levelName = "level_1"}, kWhite);
  EXPECT_EQ(VisibleTexts().size(), 27u);

  // One text is no whole puzzle, the other has a cage reaching column 10. In either case no text
  // may remain in the scene.
  for (const std::string& broken : {std::string("cell:1:1"), PuzzleText(9, "cage:9,9:9,10\n")}) {
    EXPECT_FALSE(Show(broken).IsInitialized());
    EXPECT_TRUE(VisibleTexts().empty());
  }
}

TEST_F(MiniatureTest, AnUnreadablePuzzleLeavesItsCardUsable) {
  platform.texts.clear();
  OpenList();
  Tap(1);
  ClickText("Cancel");
  EXPECT_TRUE(OpenCards().empty());
}

// One sheet for each pack, to look at.
TEST_F(MiniatureTest, DrawsEveryShippedPuzzle) {
  Resize(kLaptop);
  for (const LevelSelect* pack : Progress().GetLevelSelects()) {
    LevelSelect::CURRENT_LEVEL_SELECT_ID = pack->levelSelectID;
    Open([](SceneObject&) {});
    int index = 0;
    for (const LevelInfo& level : pack->levels) {
      SceneObject& place = SceneRoot().AddChild().SetScale(3.1f);
      const int row = index / 5;
      // Five in a row: index 7 falls in row 1, column 2, at x = 2 * 3.3 - 6.6 = 0 and y = 3.3 -
      // 3.3 = 0.
      place.SetPosition({index % 5 * 3.3f - 6.6f, 3.3f - row * 3.3f, 0});
      auto& grid = place.Add<LevelSelectPuzzleGrid>();
      grid.SetupGrid(level, kBlack);
      EXPECT_TRUE(grid.IsInitialized()) << level.levelName;
      ++index;
    }
    Frames(2);
    Screenshot("miniatures-" + pack->levelSelectID);
  }
}

}  // namespace
}  // namespace lanternfold
