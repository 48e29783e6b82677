/*
 * Tests the random lines that a pass lays on a level: the choice of symmetry, the images of a line
 * under it, the shape of a walk, and the number and length of lines for each style. Since the
 * outcomes are random, the tests draw many times from a fixed seed and compare the set or share of
 * what they saw. The last test checks that what the author has drawn or marked stays as it was.
 */
#include "editor/generator/random_lines.h"

#include <gmock/gmock.h>

#include <set>

#include "editor/generator/levels.h"
#include "editor/generator/symmetry.h"

namespace lanternfold::generator {
namespace {

using ::testing::ElementsAre;
using CellType = PE_PuzzleGrid::CellType;

TEST(Symmetry, IsOneOfThoseThatAreOn) {
  const auto drawn = [](const Settings& settings) {
    Random random(1);
    std::set<std::string> names;
    for (int i = 0; i < 40; ++i) names.insert(GetSymmetry(settings, random));
    return names;
  };
  // rotate180 is on by default, which is why it also turns up in the third case. With every
  // symmetry off the answer falls back to "random". The names come out of a set, so they are
  // expected in alphabetical order.
  EXPECT_THAT(drawn({}), ElementsAre("rotate_180"));
  EXPECT_THAT(drawn({.rotate180 = false}), ElementsAre("random"));
  EXPECT_THAT(drawn({.mirrorVertical = true, .random = true}),
              ElementsAre("mirror_vertical", "random", "rotate_180"));
}

TEST(RandomLines, HaveTheImagesOfTheirSymmetry) {
  // Only the images are listed, without the line itself, and their order counts. A half turn takes
  // r1c2 to r9c8, as 10 - 1 = 9 and 10 - 2 = 8. A quarter turn takes it to r2c9.
  const std::pair<const char*, const char*> cases[] = {
      {"rotate_180", "r9c8 r8c7"},
      {"rotate_all", "r2c9 r3c8 r9c8 r8c7 r8c1 r7c2"},
      {"mirror_horizontal", "r1c8 r2c7"},
      {"mirror_vertical", "r9c2 r8c3"},
      {"mirror_all", "r1c8 r2c7 r9c2 r8c3 r9c8 r8c7"},
      {"mirror_and_rotate", ""},
      {"random", ""},
  };
  for (const auto& [symmetry, expected] : cases) {
    std::vector<GridPosition> cells;
    for (const Line& image : GetSymmetricalLines(Line(kit::Positions("r1c2 r2c3")), symmetry)) {
      cells.insert(cells.end(), image.positions.begin(), image.positions.end());
    }
    EXPECT_EQ(cells, kit::Positions(expected)) << symmetry;
  }
}

TEST(RandomLines, SmoothWalksMostlyGoStraightOn) {
  const auto straightShare = [](Walk walk) {
    Random random(1);
    int straight = 0;
    for (int i = 0; i < 1000; ++i) {
      const auto cells = GenerateRandomLine(walk, 3, 3, random).positions;
      // The walk goes straight on if its second step equals its first. Away from the edge there
      // are seven ways on besides going back, so an even choice goes straight about once in seven,
      // or 0.14, which is below the limit of 0.2.
      straight += cells.at(2).SubPosition(cells[1]) == cells[1].SubPosition(cells[0]);
    }
    return straight / 1000.0;
  };
  EXPECT_GT(straightShare(Walk::Smooth), 0.5);
  EXPECT_LT(straightShare(Walk::Aimless), 0.2);
}

TEST(RandomLines, EachStyleGetsItsNumberAndLengthOfSeparateWalks) {
  struct Case {
    const char* style;
    const char* family;
    std::set<int> counts;
    int longest;
  };
  const Case cases[] = {
      {"kropki_thermo", "thermo", {3, 4, 5, 6}, 9},
      {"nc_thermometer_knight_king", "thermo", {3, 4, 5, 6}, 6},
      {"arrow", "arrow", {6, 7, 8, 9}, 5},
      {"nc_arrow", "arrow", {4, 5}, 5},
      {"renban", "renban", {3, 4, 5}, 9},
      {"arrow_king", "arrow", {0}, 0},
  };
  Random random(1);
  for (const auto& [style, family, counts, longest] : cases) {
    SCOPED_TRACE(style);
    // After 200 rounds the sets must be equal, so each allowed count has to turn up and no other
    // may. The generator is shared by the cases, so a new case changes the draws of those after
    // it.
    std::set<int> countsSeen;
    int longestSeen = 0;
    for (int round = 0; round < 200; ++round) {
      PE_PuzzleGrid grid = EmptyLevel(style);
      SetupInitialGrid(grid, random);
      countsSeen.insert(static_cast<int>(grid.GetLines(family).size()));
      CellSet used;
      for (const Line& line : grid.GetLines(family)) {
        longestSeen = std::max(longestSeen, line.GetLength());
        for (int i = 0; i < line.GetLength(); ++i) {
          // One set serves all lines of a grid, so this catches a walk that crosses itself as well
          // as two lines that meet.
          ASSERT_FALSE(used.Contains(line.positions[i]));
          ASSERT_TRUE(i == 0 || line.positions[i].IsKingMove(line.positions[i - 1]));
          used.Add(line.positions[i]);
        }
      }
      for (GridPosition cell : kAllPositions) {
        // Cells under a random line are marked Empty, and no others are.
        ASSERT_EQ(grid.cellTypes[cell] == CellType::Empty, used.Contains(cell));
      }
    }
    EXPECT_EQ(countsSeen, counts);
    EXPECT_EQ(longestSeen, longest);
  }
}

TEST(RandomLines, LeaveTheAuthorsLinesAndGivensAlone) {
  Random random(1);
  PE_PuzzleGrid drawn = Level(kit::PuzzleBuilder("renban").Line("renban", "r1c1 r1c2"));
  SetupInitialGrid(drawn, random);
  EXPECT_EQ(drawn.GetLines("renban").size(), 1u);
  // The first cell lies under the author's line. It stays Generic, since only random lines mark
  // their cells.
  EXPECT_EQ(drawn.cellTypes[0], CellType::Generic);

  PE_PuzzleGrid given;
  given.cellTypes.fill(CellType::Given);
  given.symmetry = "rotate_180";
  AddLines(given, 1, "arrow", random);
  // One line was asked for, and its image under the half turn makes the second. Neither turns a
  // Given cell into an Empty one.
  EXPECT_EQ(given.GetLines("arrow").size(), 2u);
  EXPECT_EQ(given.cellTypes, CellArray(CellType::Given));
}

}  // namespace
}  // namespace lanternfold::generator
