/*
 * Checks line drawing and the undo history by playing moves and comparing the board afterwards.
 * Lines writes a segment as its two ends and its colour, with - between cell centres and = between
 * grid corners, so r3c3=r3c4:1 runs along a cell's edge. The random test compares the whole board
 * before and after undoing and redoing everything.
 */
#include "board/lines/line_object.h"
#include "play/play_test.h"
#include "support/random.h"

namespace lanternfold {
namespace {

using testing::ElementsAre;

class LineDrawingTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    Play();
    // V chooses the highlighter and two Tabs step on to the line tool. A test that starts another
    // game has to choose it again.
    for (Key key : {Key::V, Key::Tab, Key::Tab}) Press(key);
  }
  void SweepCorners(const std::vector<GridPosition>& corners) {
    std::vector<Vec2> path;
    path.reserve(corners.size());
    for (GridPosition corner : corners) path.push_back(CornerOf(corner));
    Drag(path);
  }
};

TEST_F(LineDrawingTest, ADragIsKeptAsSegmentsWithoutItsJumpsAndBackSteps) {
  ClickPad(3);
  // The jump to r5c5 is skipped and r2c3 is joined to r1c2 instead; going back from r3c3 to r2c3
  // takes that last segment away again.
  Sweep({{1, 1}, {1, 2}, {5, 5}, {2, 3}, {3, 3}, {2, 3}});
  EXPECT_THAT(Lines(), ElementsAre("r1c1-r1c2:3", "r1c2-r2c3:3"));
  ClickPad(4);
  Sweep({{2, 1}, {1, 1}, {1, 2}});
  EXPECT_THAT(Lines(), ElementsAre("r1c1-r1c2:3", "r1c2-r2c3:3", "r2c1-r1c1:4"));
  EXPECT_EQ(FindAll<LineObject>().size(), 3u) << "the preview is gone";

  Undo();
  EXPECT_THAT(Lines(), ElementsAre("r1c1-r1c2:3", "r1c2-r2c3:3"));
  EXPECT_EQ(FindAll<LineObject>().size(), 2u);
}

TEST_F(LineDrawingTest, ADragThatStartsAlongALineOfItsKindErases) {
  Sweep({{3, 3}, {3, 4}, {3, 5}});
  ClickPad(11);
  SweepCorners({{3, 3}, {3, 4}});
  SweepCorners({{9, 10}, {10, 10}});
  ClickPad(10);
  // This drag begins backwards along r3c3-r3c4, so it erases. It draws nothing towards r4c3, and
  // the edge line r3c3=r3c4 stays because it is of the other kind.
  Sweep({{3, 4}, {3, 3}, {4, 3}});
  EXPECT_THAT(Lines(), ElementsAre("r3c3=r3c4:1", "r3c4-r3c5:1", "r9c10=r10c10:1"));
}

TEST_F(LineDrawingTest, TheEraserTakesTheLinesOnACell) {
  Sweep({{3, 2}, {3, 3}, {3, 4}, {3, 5}});
  ClickPad(11);
  SweepCorners({{3, 3}, {3, 4}, {4, 4}, {5, 4}});
  Press(Key::Z);
  Click(CornerOf({3, 3}) + Vec2{0.05f, -0.05f});
  ASSERT_EQ(Selected(), "r3c3") << "another tool leaves the corners to the cells";
  // Of the edges, r3c3=r3c4 and r3c4=r4c4 border the cell r3c3 and go; r4c4=r5c4 only touches its
  // corner and stays.
  Press(Key::Delete);
  EXPECT_THAT(Lines(), ElementsAre("r3c4-r3c5:1", "r4c4=r5c4:1"));
}

TEST_F(LineDrawingTest, ADrawnLineStopsShortWhereABasicLineEnds) {
  Play(SamplePuzzle("style:classic\nline:basic:4,1:4,2"));
  for (Key key : {Key::V, Key::Tab, Key::Tab}) Press(key);
  Sweep({{4, 3}, {4, 2}});
  Sweep({{5, 3}, {5, 2}});
  std::vector<float> ends;
  for (const LineObject* view : FindAll<LineObject>()) {
    if (view->GetLine().HasLineType("drawnLine", ':')) {
      ends.push_back(view->lineRenderer->Points().back().x);
    }
  }
  // The x coordinate counts columns: the first line ends 0.2 short of column 2, where the basic
  // line ends, and the second reaches 2.
  EXPECT_THAT(ends, ElementsAre(testing::FloatNear(2.2f, 1e-4f), testing::FloatNear(2, 1e-4f)));
}

using HistoryTest = PlayTest;

TEST_F(HistoryTest, ANewMoveEndsRedoAndUndoStopsAtTheStart) {
  Play();
  Enter({1, 1}, 5);
  Enter({1, 2}, 6);
  // Two moves take two undos, and the third finds nothing to do. The redo then brings back the 5
  // but not the 6.
  for (int i = 0; i < 3; ++i) Undo();
  Redo();
  EXPECT_EQ(Content({1, 1}) + "|" + Content({1, 2}), "5|");
  Enter({1, 3}, 7);
  Redo();
  EXPECT_EQ(Content({1, 2}), "");
  Undo();
  EXPECT_EQ(Content({1, 1}) + "|" + Content({1, 3}), "5|");
}

// Colour 1 goes on and off again. Each of these then makes a move of its own, though the cell looks
// the same before and after: it takes one undo, and a second brings colour 1 back.
TEST_F(HistoryTest, TheLastColourGivenToACellIsPartOfTheMove) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"clearing the colours", [] { Manager().OnToolSelected(Tool::RecycleHighlights); }},
      {"clearing the board", [] { Manager().OnToolSelected(Tool::RecycleAll); }},
      // A move shown again gives its colours one by one, so the last given is the highest: here
      // none. The Xs that are cleared away are none either.
      {"a move that changes nothing",
       [this] {
         Undo();
         Redo();
         Manager().OnToolSelected(Tool::RecycleXs);
       }},
  };
  for (const auto& [name, move] : cases) {
    SCOPED_TRACE(name);
    Play();
    Tap({1, 1});
    Digit(1, {kControl, kShift});
    Digit(1, {kControl, kShift});
    move();
    // Undo, redo and undo leave the move itself taken back. Had it not been recorded, colour 1
    // would already show after these three, not only after the next undo.
    Undo();
    Redo();
    Undo();
    EXPECT_EQ(Content({1, 1}), "");
    Undo();
    EXPECT_EQ(Content({1, 1}), "colors:1");
  }
}

class RandomMovesTest : public PlayTest {
 protected:
  static constexpr int kMoves = 250;

  // Three rows, so that moves often meet, with givens and fog in the last.
  GridPosition AnyCell() { return {random_.Range(5, 8), random_.Range(1, 6)}; }

  void MakeAMove() {
    constexpr Key kKeys[] = {Key::Z, Key::X,      Key::C,     Key::V,    Key::Tab,
                             Key::S, Key::Delete, Key::Right, Key::Down, Key::D};
    const std::vector<Key> modifiers[] = {{}, {}, {}, {kShift}, {kControl}, {kControl, kShift}};
    // Range leaves out its upper end, so kind runs from 1 to 20: four chances each for a tap, a
    // sweep, a digit and a key, and one each for the pad, a secondary click, undo and redo.
    const int kind = random_.Range(1, 21);
    if (kind <= 4) return Tap(AnyCell());
    if (kind <= 8) return Sweep({AnyCell(), AnyCell(), AnyCell(), AnyCell()});
    if (kind <= 12) return Digit(random_.Range(1, 10), random_.Pick(modifiers));
    if (kind <= 16) return Press(random_.Pick(kKeys));
    if (kind <= 17) return ClickPad(random_.Range(1, 13));
    if (kind <= 18) return Click(At(AnyCell()), MouseButton::Secondary);
    kind == 19 ? Undo() : Redo();
  }

  Random random_{1};
};

TEST_F(RandomMovesTest, UndoingAllGivesTheStartAndRedoingAllTheEnd) {
  for (int seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    random_ = Random(seed);
    // Set before Play and not taken back, so seeds 3 and 4 both play in tool mode.
    if (seed == 3) UseToolMode();
    Play(SamplePuzzle("style:classic\nfogPositions:6,4:7,3:7,4:7,5"));
    const auto start = WholeBoard();
    for (int move = 0; move < kMoves; ++move) MakeAMove();

    const auto repeat = [](Tool step) {
      // Far more steps than moves, so that the history runs out; the surplus steps must change
      // nothing.
      for (int i = 0; i < 4 * kMoves; ++i) Manager().OnToolSelected(step);
    };
    // A last move, so that nothing is left to redo.
    Manager().SelectAllCells(true);
    Manager().OnHighlightSelected(1);
    const auto end = WholeBoard();
    repeat(Tool::UndoTool);
    EXPECT_EQ(WholeBoard(), start);
    repeat(Tool::RedoTool);
    EXPECT_EQ(WholeBoard(), end);
  }
}

}  // namespace
}  // namespace lanternfold
