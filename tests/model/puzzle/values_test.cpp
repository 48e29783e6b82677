/*
 * Checks the small value types that puzzles are built from, and how a packaged puzzle is found and
 * loaded. Much of it concerns the limits: positions may lie off the board, but digit sets and cell
 * sets drop whatever is out of range.
 */
#include <gmock/gmock.h>

#include "model/puzzle/cell_set.h"
#include "model/puzzle/digit_set.h"
#include "model/puzzle/packaged_puzzles.h"
#include "model/puzzle/sample_puzzles.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;

TEST(GridPosition, NeighboursComeInAFixedOrderAndMayLeaveTheBoard) {
  const GridPosition corner(1, 1);
  EXPECT_EQ(corner.GetNeighbors(true), (Positions{{2, 1}, {0, 1}, {1, 2}, {1, 0}, {1, 1}}));
  EXPECT_EQ(corner.GetNeighborsIncludingDiagonals(false),
            (Positions{{2, 2}, {2, 1}, {2, 0}, {1, 2}, {1, 0}, {0, 2}, {0, 1}, {0, 0}}));
  // The column offset comes first: 6 columns and 3 rows from (1, 1) lead to row 4, column 7.
  EXPECT_EQ(corner.AddPosition(6, 3).GetBoxNumber(), 6);
  EXPECT_EQ(corner.AddPosition(6, 3).ToStringHintNotation(), "r4c7");
}

TEST(DigitSet, IgnoresNumbersThatAreNoDigits) {
  EXPECT_THAT((DigitSet{9, 0, 10, -3, 1, 40}), ElementsAre(1, 9));
  EXPECT_THAT((DigitSet{1, 9}).Adjacent(), ElementsAre(2, 8));
  // Bounds are clamped to 1 and 9, and a reversed range is empty.
  EXPECT_THAT(DigitSet::Between(-5, 2) | DigitSet::Between(8, 50), ElementsAre(1, 2, 8, 9));
  EXPECT_TRUE(DigitSet::Between(5, 4).IsEmpty());
  EXPECT_EQ((~DigitSet::Odd()).Highest(), 8);
}

TEST(CellSet, SpansBothOfItsWordsAndNothingBeyondTheBoard) {
  // (8, 1) and (8, 2) have indices 63 and 64, either side of the word boundary. Unchecked, (1, 10)
  // would turn into index 9, which belongs to (2, 1).
  const CellSet cells = CellSet::From(Positions{{9, 9}, {8, 2}, {8, 1}, {1, 1}, {1, 10}, {0, 3}});
  EXPECT_THAT(cells, ElementsAre(0, 63, 64, 80));
  EXPECT_EQ((~cells).Count(), 77);
  EXPECT_THROW(CellArray<int>()[GridPosition(1, 10)], std::out_of_range);
}

TEST(Marks, KnowWhereTheyAreDrawn) {
  const CornerData corner{{2, 3}, "quadruple", "1,2"};
  // x grows with the column and y falls with the row, so the corner shared by the four cells lies
  // at 3.5, -2.5.
  EXPECT_EQ(corner.GetCenterPosition(), (GridPoint{3.5f, -2.5f}));
  EXPECT_EQ(corner.GetPositions(), (Positions{{2, 3}, {2, 4}, {3, 3}, {3, 4}}));
  EXPECT_EQ((CellData{{2, 3}}).GetCenterPosition(), (GridPoint{2.75f, -1.75f}));
  // The row decides before the column, so (2, 3) loses despite its smaller column.
  EXPECT_EQ(Cage({{2, 3}, {1, 5}, {1, 4}}).GetTopLeftPosition(), GridPosition(1, 4));
  EXPECT_EQ(Cage().GetTopLeftPosition(), std::nullopt);
}

TEST(Line, MatchesWholePartsOfItsTypeAndComparesByPath) {
  const Line line({{1, 1}, {1, 2}}, "slow_thermo/truncateEnd");
  EXPECT_TRUE(line.HasLineType("truncateEnd", '/'));
  EXPECT_FALSE(line.HasLineType("thermo", '/'));
  EXPECT_FALSE(Line().HasLineType("", '/'));
  const Line arrow({{1, 1}, {1, 2}}, "arrow");
  EXPECT_TRUE(line.HasSamePath(arrow));
  EXPECT_FALSE(line.IsSame(arrow)) << "a line of another kind along the same cells";
  // A path has a direction, but overlapping needs only one shared cell.
  EXPECT_FALSE(line.HasSamePath(Line({{1, 2}, {1, 1}})));
  EXPECT_TRUE(line.IsOverlapping(Line({{5, 5}, {1, 2}})));
}

TEST(PackagedPuzzles, AreFoundByEditionAndOpenPack) {
  // It accepts "../x" and the empty id on purpose, to show that GetFilePath still gives these no
  // folder of their own.
  const PuzzleGrid::PackCatalogue catalogue = [](std::string_view id) {
    return id == "king" || id == "six_by_six" || id == "../x" || id.empty();
  };
  const struct {
    GameID edition;
    const char *pack, *level, *path;
  } cases[] = {
      {GameID::Lanternfold, "king", "a", "Puzzles/Chess/King/a"},
      {GameID::Lanternfold, "six_by_six", "a", "Puzzles/SixBySix/a"},
      {GameID::Lanternfold, "", "a", "Puzzles/a"},
      {GameID::Lanternfold, "../x", "a", "Puzzles/a"},
      {GameID::Lanternfold, "winter_nights", "a", "Puzzles/a"},  // Not in the catalogue.
      {GameID::Birch, "", "KingAndKnight", "Puzzles/Chess/Knight/KingAndKnight"},
      {GameID::Birch, "", "rook", "Puzzles/Chess/rook"},
      {GameID::Hazel, "king", "a", "Puzzles/Killer/a"},
      {GameID::Dune, "king", "a", "Puzzles/a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PuzzleGrid::GetFilePath(c.level, c.edition, c.pack, catalogue), c.path);
  }
  EXPECT_EQ(PuzzleGrid::GetFilePath("a", GameID::Lanternfold, "king", nullptr), "Puzzles/a");

  // Only the path in the Classic folder has text, so a successful load also proves which folder
  // Rowan uses.
  const TextLoader load = [](const std::string& path) {
    return path == "Puzzles/Classic/a" ? std::optional(CellLines(6)) : std::nullopt;
  };
  EXPECT_EQ(LoadPackagedPuzzle("a", GameID::Rowan, "", catalogue, load)->GetGridSize(), 6);
  // A missing text and a bad name throw unrelated exception types, so callers can tell them apart.
  EXPECT_THROW(LoadPackagedPuzzle("b", GameID::Rowan, "", catalogue, load), std::runtime_error);
  EXPECT_THROW(LoadPackagedPuzzle("../a", GameID::Rowan, "", catalogue, load),
               std::invalid_argument);
}

}  // namespace
}  // namespace lanternfold
