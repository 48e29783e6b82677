/*
 * Checks what the generator's page draws and says for a level, before and during the search.
 * Levels are drawn in the editor or written straight to the partial puzzle file, and the page is
 * opened afterwards so that it reads them. The tests then look for board objects by type or by
 * name, read the puzzle shown on the board, or look for the message that explains why nothing is
 * made. Where a search runs, the shared random source is seeded before Start.
 */
#include <algorithm>

#include "board/cells/cell_cage_object.h"
#include "board/lines/thermo_line_object.h"
#include "editor/screens/pe_puzzle_generator.h"
#include "engine/scene/scene.h"
#include "support/random.h"
#include "testing/editor_test.h"

namespace lanternfold {
namespace {

class GeneratorBoardTest : public EditorTest {
 protected:
  // Marks are found by object name below the editor's object, so this tells whether at least one
  // is there, not how many or where.
  static bool BoardShows(std::string_view mark) {
    return Editor().Object().FindDescendant(mark) != nullptr;
  }
};

TEST_F(GeneratorBoardTest, ShowsTheLevelWithItsMarksBeforeAndDuringTheWork) {
  Go("Edit Level");
  Pick(*Editor().gameStyleDropdown, "partial_kropki_thermometer");
  Tap("Line", {{2, 2}, {2, 3}, {2, 4}, {2, 4}});
  Tap("Cage", {{7, 7}, {7, 8}, {7, 7}});
  Go("Generate");
  ASSERT_EQ(CurrentSceneName(), "EditorPuzzleGenerator");
  EXPECT_EQ(FindAll<ThermoLineObject>().size(), 1u);
  // A cage is drawn with one object for each cell, hence two for a cage of two cells, while the
  // thermometer is one object for its whole line.
  EXPECT_EQ(FindAll<CellCageObject>().size(), 2u);
  ScreenshotEveryWay("generator-before-start", [this] { Open("EditorPuzzleGenerator"); });

  SharedRandom().Seed(3);
  ClickText("Start");
  // The author placed no dots in this level, so the first dot shows that the generator has begun
  // to draw its own. The line and cage counts are then checked again: the marks must be neither
  // lost nor drawn twice.
  ASSERT_TRUE(AdvanceUntil([] { return BoardShows("WhiteDot") || BoardShows("BlackDot"); }, 30));
  EXPECT_EQ(FindAll<ThermoLineObject>().size(), 1u);
  EXPECT_EQ(FindAll<CellCageObject>().size(), 2u);
  Screenshot("generator-running");
}

// The saved puzzle takes its sums from the solution; so does the board, whichever digits it hides.
TEST_F(GeneratorBoardTest, KeepsEveryCageSumWhileTheGivensThinOut) {
  Write("PartialPuzzles/temp.txt", "style:killer\ncage:1,1:1,2\ncage:5,5:5,6:6,5\n");
  Open("EditorPuzzleGenerator");
  SharedRandom().Seed(3);
  ClickText("Start");
  const auto hidden = [](std::initializer_list<GridPosition> cells) {
    return std::ranges::any_of(cells,
                               [](GridPosition cell) { return Editor().puzzle.cells[cell] == 0; });
  };
  // Waits until both cages have at least one hidden cell, which the board stores as 0. Before
  // that, the sums would say nothing about hidden digits.
  ASSERT_TRUE(AdvanceUntil(
      [&] {
        return hidden({{1, 1}, {1, 2}}) && hidden({{5, 5}, {5, 6}, {6, 5}});
      },
      30));
  // Counts the checked pieces, since the loop would also pass if neither cage were on the board.
  // The sum is checked on the piece of the first cell listed for a cage.
  int sumsShown = 0;
  for (const CellCageObject* piece : FindAll<CellCageObject>()) {
    EXPECT_FALSE(piece->cage.hideSum) << piece->cellPos.ToStringHintNotation();
    if (piece->cellPos == GridPosition{1, 1} || piece->cellPos == GridPosition{5, 5}) {
      // Digits in a cage differ, so two cells make at least 1 + 2 = 3 and three cells at least 1 +
      // 2 + 3 = 6.
      EXPECT_GE(piece->cageSum, piece->cage.GetNumCells() == 2 ? 3 : 6);
      ++sumsShown;
    }
  }
  EXPECT_EQ(sumsShown, 2);
  Screenshot("generator-cage-sums");
}

TEST_F(GeneratorBoardTest, DotsFollowTheLevelsMarksAndItsDigits) {
  // A white dot joins consecutive digits, such as 3 and 4, and a black one joins a digit and its
  // double, such as 3 and 6. With style kropki the dots come from the digits, so an empty grid
  // shows none.
  const struct {
    const char* level;
    bool white, black;
  } cases[] = {// Between cells that the player has to fill, as once the givens are hidden.
               {"style:partial_kropki\nedgeType:5:5:5:6:whiteDot\n", true, false},
               {"style:kropki\n", false, false},
               {"style:kropki\ncell:1:1:3:generic\ncell:1:2:4:generic\n", true, false},
               {"style:kropki\ncell:1:1:3:generic\ncell:1:2:6:generic\n", false, true}};
  for (const auto& [level, white, black] : cases) {
    Write("PartialPuzzles/temp.txt", level);
    Open("EditorPuzzleGenerator");
    EXPECT_EQ(BoardShows("WhiteDot"), white) << level;
    EXPECT_EQ(BoardShows("BlackDot"), black) << level;
  }
}

TEST_F(GeneratorBoardTest, TellsTheAuthorWhyItMakesNothing) {
  // The digits along an arrow add up to the one in its circle. With a single cell after the circle
  // both would have to be equal, which their common row forbids.
  Write("PartialPuzzles/temp.txt", "style:arrow\nline:arrow:3,4:3,5\n");
  // Opens the page anew each time, so that it reads the level just written.
  const auto start = [this] {
    Open("EditorPuzzleGenerator");
    ClickText("Start");
  };
  start();
  EXPECT_TRUE(Shows("The arrow from r3c4 to r3c5 can never be filled."));
  EXPECT_FALSE(Find<PE_PuzzleGenerator>()->IsGenerating());
  ScreenshotEveryWay("generator-no-solution", start);

  // Cages that no digits can fill are named before any search begins.
  const struct {
    // The first cage takes the nine cells of row 5 and one of row 6, ten in all. The second has
    // its cells fixed at 9 + 9 = 18, while two different digits reach from 1 + 2 = 3 to 8 + 9 =
    // 17.
    const char* name;
    const char* level;
    const char* reason;
  } cages[] = {
      {"generator-ten-cell-cage", "style:killer\ncage:5,1:5,2:5,3:5,4:5,5:5,6:5,7:5,8:5,9:6,9\n",
       "has 10 cells, but the grid has only 9 digits."},
      {"generator-cage-of-two-nines",
       "style:killer\ncage:1,1:1,2\ncell:1:1:9:generic\ncell:1:2:9:generic\n",
       "sums to 18, but 2 different digits make only 3 to 17."},
  };
  for (const auto& [name, level, reason] : cages) {
    Write("PartialPuzzles/temp.txt", level);
    start();
    EXPECT_TRUE(Shows(reason)) << name;
    EXPECT_FALSE(Find<PE_PuzzleGenerator>()->IsGenerating()) << name;
    ScreenshotEveryWay(name, start);
  }

  // The cells marked Given, none here, never solve a puzzle alone.
  Write("PartialPuzzles/temp.txt", "style:classic\n");
  const auto startOnGivens = [this] {
    Open("EditorPuzzleGenerator");
    // Belongs to the page just opened, so it has to be set after Open, and before Start so that
    // the explanation does not have to be waited for.
    Find<PE_PuzzleGenerator>()->secondsBeforeExplaining = 0;
    ClickText("Only the givens I marked");
    ClickText("Start");
    ASSERT_TRUE(AdvanceUntil([this] { return Shows("No puzzle yet"); }));
  };
  startOnGivens();
  EXPECT_TRUE(Shows("No puzzle yet: the cells marked Given never solve it alone."));
  ScreenshotEveryWay("generator-no-puzzle-yet", startOnGivens);
}

}  // namespace
}  // namespace lanternfold
