/*
 * Drives the board with pointer movements and clicks, then steps through its undo history. The
 * input tests mostly read the host's event log, which keeps growing within a test, so an expected
 * list covers everything since the start or since the log was last emptied. The history tests edit
 * cells or lines directly and then call OnGameStateChanged, which turns the edits made so far into
 * one step for Undo and Redo.
 */
#include "board/board_test.h"
#include "engine/camera.h"

namespace lanternfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using BoardInputTest = BoardTest;

TEST_F(BoardInputTest, ADragPressesEachCellOnceUnlessPaused) {
  Show();
  const auto drag = [&] {
    MovePointer(World(1, 1));
    PointerDown();
    // Lets the press on r1c1 be handled before the pointer moves on.
    Frames();
    MovePointer(World(1, 2));
    PointerUp();
    // The button is already up here, so r1c3 must not be pressed. The second, paused drag must add
    // nothing to the log either.
    MovePointer(World(1, 3));
  };
  drag();
  host_->paused = true;
  drag();
  EXPECT_THAT(host_->events, ElementsAre("press r1c1", "press r1c2"));
}

TEST_F(BoardInputTest, OnlyAQuickTapDeselectsTheOnlySelectedCell) {
  Show();
  Click(World(1, 1));
  // The pointer still rests on r1c1 after the click, so this presses the selected cell again. Held
  // for 0.3 seconds it stays selected; the quick click below deselects it.
  PointerDown();
  Advance(0.3);
  PointerUp();
  EXPECT_EQ(host_->GetNumSelected(), 1);
  Click(World(1, 1));
  EXPECT_EQ(host_->GetNumSelected(), 0);
}

TEST_F(BoardInputTest, TheSecondaryButtonClearsAllButAShownGiven) {
  Show("fogPositions:4,4");
  for (const GridPosition cell : {GridPosition{1, 1}, {2, 2}, {4, 4}}) {
    At(cell.row, cell.column).SetHighlight(1);
    At(cell.row, cell.column).AddNote(1);
    Click(World(cell.row, cell.column), MouseButton::Secondary);
  }
  EXPECT_EQ(At(1, 1).GetNumHighlights(), 0);
  // r2c2 is a given in plain view and keeps its highlight. r4c4 lies under fog and is cleared like
  // an ordinary cell, so that its note goes.
  EXPECT_EQ(At(2, 2).GetNumHighlights(), 1);
  EXPECT_FALSE(At(4, 4).ContainsNote(1));
}

TEST_F(BoardInputTest, EveryGridCornerTakesPressesWhileCornerLinesAreDrawn) {
  Show({}, 6);
  const auto useCentreLines = [&](bool lineCenter) {
    for (CellObject* cell : host_->board.cells) {
      cell->UpdateBorderColliders(Tool::Highlighter, HighlighterType::Line, lineCenter);
    }
    Frames();
  };
  useCentreLines(false);
  // A grid of 6 by 6 cells has 7 by 7 corners, each named after the cell to its lower right.
  // Corner r7c7 is the point (6.5, -6.5), although there is no cell r7c7.
  for (const GridPosition corner : {GridPosition{1, 1}, {3, 4}, {1, 7}, {4, 7}, {7, 1}, {7, 7}}) {
    Click(World(CellCentre(corner) + kToTopLeftCorner));
    // Taking the events out empties the log, so each corner is compared by itself.
    EXPECT_THAT(std::exchange(host_->events, {}),
                ElementsAre("corner " + corner.ToStringHintNotation()));
  }
  useCentreLines(true);
  // Only 0.1 away from the corner at (1.5, -1.5) on each axis, but inside r2c2. With centre lines
  // the press has to go to the cell.
  Click(World({1.6f, -1.6f}));
  EXPECT_THAT(host_->events, ElementsAre("press r2c2"));
}

TEST_F(BoardInputTest, CluesAreMarkedDoneAndStayDimmedThroughAThemeBroadcast) {
  Show("clue:0:1:12:outside\nclue:0:3:10\nclue:0:4:x\nclue:0:5:x:little_killer");
  // The two clues whose value is "x" get no object, which is why the click at r0c4 below reaches
  // the background.
  ASSERT_EQ(host_->board.clueObjects.size(), 2u);
  // This click logs no event, yet the outside clue ends up dimmed like the other. The clue at r0c3
  // reports a plain click and takes the secondary button to be marked done.
  Click(World(0, 1));
  Click(World(0, 3));
  EXPECT_FALSE(host_->board.clueObjects[1]->IsMarkedDone());
  Click(World(0, 3), MouseButton::Secondary);
  Click(World(0, 4));
  EXPECT_THAT(host_->events, ElementsAre("clue r0c3", "done r0c3", "background"));

  ThemeManager::instance->OnThemeChanged();
  for (const PuzzleClueObject* clue : host_->board.clueObjects) {
    EXPECT_EQ(clue->valueText->GetColor().a, 0.25f);
  }
}

TEST_F(BoardInputTest, TheBackgroundCoversTheScreenAndRestsUnderTheBatterySaver) {
  TheSettings().performance = Settings::PerformanceSetting::Quality;
  Show();
  Background& background = *Find<Background>();
  // The first Paint uses up whatever was still waiting to be drawn, so the second one tells
  // whether the minute itself changed the picture.
  const auto movesInAMinute = [&] {
    Frames();
    Paint();
    Skip(60);
    return Paint();
  };
  EXPECT_TRUE(movesInAMinute());
  background.SetBatterySaverMode(true);
  EXPECT_FALSE(movesInAMinute());
  // Still glows are lit once, and again by whatever changes them.
  TheSettings().performance = Settings::PerformanceSetting::BatterySaver;
  ThemeManager::instance->SetThemeByName("LNF Default Dark");
  Frames();
  EXPECT_EQ(background.glows[0]->GetColor().WithAlpha(1),
            CurrentTheme().backgroundMaterial.glow.WithAlpha(1));
  EXPECT_FALSE(movesInAMinute());
  background.SetBatterySaverMode(false);
  EXPECT_TRUE(movesInAMinute());

  Resize({2400, 600});
  // One hundredth of the way in from the left edge of a very wide window, where a background that
  // kept its old size would miss the click.
  Click(Camera::VisibleRect().At({0.01f, 0.5f}));
  EXPECT_THAT(host_->events, ElementsAre("background"));
}

// Each call of Enter or Draw makes one step, so one Undo takes back one call.
class HistoryTest : public BoardTest {
 protected:
  void Enter(int column, int digit) {
    At(1, column).SetValue(digit);
    host_->OnGameStateChanged();
  }
  void Draw(const std::string& type) {
    // Replaces the whole list, so the second Draw leaves one line and not two.
    host_->DrawnLines() = {Line({{1, 1}, {1, 2}}, type)};
    host_->OnGameStateChanged();
  }
  void Undo() const { host_->Undo(); }
  void Redo() const { host_->Redo(); }
  bool CanRedo() const { return host_->board.stateOwner->CanRedo(); }
};

TEST_F(HistoryTest, CellsAndDrawnLinesMoveInStep) {
  Show();
  Enter(1, 5);
  Draw("drawnLine:2");
  Draw("drawnLine:3");
  Enter(2, 6);

  Undo();
  EXPECT_EQ(At(1, 2).GetValue(), 0);
  Undo();
  EXPECT_EQ(host_->DrawnLines().at(0).lineType, "drawnLine:2");
  Undo();
  EXPECT_THAT(host_->DrawnLines(), IsEmpty());
  EXPECT_EQ(At(1, 1).GetValue(), 5);
  Undo();
  // The four steps are used up by now, so this extra Undo has to do nothing. The single Redo below
  // would otherwise not bring back the 5.
  Undo();
  EXPECT_EQ(At(1, 1).GetValue(), 0);

  Redo();
  EXPECT_EQ(At(1, 1).GetValue(), 5);
  EXPECT_TRUE(CanRedo());
  // A fresh entry after an Undo drops the steps that could still have been redone, here both lines
  // and the 6.
  Enter(3, 7);
  EXPECT_FALSE(CanRedo());
}

TEST_F(HistoryTest, ASnapshotHoldsEveryLayerButNotTheOrderOfNotes) {
  Show();
  CellObject& cell = At(1, 1);
  cell.AddNote(1);
  cell.AddNote(2);
  cell.SetHighlight("2;5");
  cell.SetStamp(4, false, 3);
  host_->OnGameStateChanged();
  Undo();
  EXPECT_EQ(cell.GetStampIndex(), 0);
  Redo();
  EXPECT_TRUE(cell.ContainsNote(2));
  EXPECT_EQ(cell.GetHighlightIndices(), "2;5");
  EXPECT_EQ(cell.GetStampColorIndex(), 3);

  cell.RemoveNote(1);
  cell.AddNote(1);
  host_->OnGameStateChanged();
  Undo();
  EXPECT_FALSE(CanRedo());
}

}  // namespace
}  // namespace lanternfold
