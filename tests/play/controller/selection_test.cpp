/*
 * Drives selection and tool choice with taps, drags and keys on a running game, then reads the
 * result. Selected lists cells in the order they were picked, not in board order, and the expected
 * texts rely on that. The game keeps its state within a test, so a step starts from the selection
 * or tool that the one before it left.
 */
#include "play/play_test.h"

namespace lanternfold {
namespace {

using SelectionTest = PlayTest;

TEST_F(SelectionTest, ATapSelectsOneCellAndAQuickSecondTapOrTheBackgroundClearsIt) {
  Play();
  Tap({1, 1});
  Tap({2, 2});
  EXPECT_EQ(Selected(), "r2c2");
  Tap({2, 2});
  EXPECT_EQ(Selected(), "");
  Tap({2, 2});
  Click({-8.8f, 0});
  EXPECT_EQ(Selected(), "");
}

TEST_F(SelectionTest, ADragFollowsTheDraggingSetting) {
  using Dragging = Settings::DraggingSelection;
  Play();
  for (const auto& [dragging, expected] : {std::pair{Dragging::Multiple, "r1c1 r1c2 r2c3"},
                                           {Dragging::First, "r1c1"},
                                           {Dragging::Last, "r6c6"}}) {
    Options().draggingSelection = dragging;
    // r6c6 is no neighbour of r2c3, so Multiple leaves it out, but Last still ends there.
    Sweep({{1, 1}, {1, 2}, {2, 3}, {6, 6}});
    EXPECT_EQ(Selected(), expected);
  }
}

TEST_F(SelectionTest, ADragEndsOnceTheButtonIsUpEvenIfItsReleaseWentUnseen) {
  Play();
  MovePointer(At({1, 1}));
  PointerDown();
  Frames();
  MovePointer(At({1, 2}));
  // The controller sleeps through the release, so that only the button's state tells of it.
  Manager().SetEnabled(false);
  PointerUp();
  Manager().SetEnabled(true);
  // The controller needs a frame after waking to see that the button is up; otherwise the move to
  // r1c3 would still belong to the drag.
  Frames();
  MovePointer(At({1, 3}));
  EXPECT_EQ(Selected(), "r1c1 r1c2");
}

TEST_F(SelectionTest, AModifierOrTheMultipleSelectionToolAddsOrRemovesAsThePressDecides) {
  Play();
  const auto addThenRemove = [&] {
    Manager().ClearSelectedTiles();
    Tap({9, 9});
    // Pressing on the unselected r1c1 makes the whole drag add, even on its way back over r1c1.
    // The next drag presses on the selected r1c2, so it removes: r1c3 is not added and r5c5 goes.
    Sweep({{1, 1}, {1, 2}, {1, 1}, {5, 5}});
    EXPECT_EQ(Selected(), "r9c9 r1c1 r1c2 r5c5");
    Sweep({{1, 2}, {1, 3}, {5, 5}});
    EXPECT_EQ(Selected(), "r9c9 r1c1");
  };
  KeyDown(Key::RightAlt);
  addThenRemove();
  KeyUp(Key::RightAlt);
  ClickButton(ButtonSlot::MultiSelection);
  addThenRemove();
}

TEST_F(SelectionTest, ArrowsStartAtTheMiddleWrapAndExtend) {
  Play(SamplePuzzle("style:classic", 6));
  Press(Key::Up);
  EXPECT_EQ(Selected(), "r5c5");
  // The first step reaches r5c6, in the last column, and the second wraps to r5c1.
  Press(Key::Right);
  Press(Key::Right);
  EXPECT_EQ(Selected(), "r5c1");
  Tap({1, 3});
  Press(Key::Up, {kShift});
  Press(Key::Down, {kShift});
  EXPECT_EQ(Selected(), "r1c3 r6c3");
}

TEST_F(SelectionTest, ArrowsPassOverMissingCells) {
  Play("style:irregular\ncell:1:1:1:false\ncell:1:4:2:false\ncell:4:4:3:false");
  // With no middle cell the first arrow lands on r1c1. Right then skips the gap to r1c4, Up wraps
  // to r4c4, and Left stays there, as that row has no other cell.
  for (const auto& [key, expected] : {std::pair{Key::Right, "r1c1"},
                                      {Key::Right, "r1c4"},
                                      {Key::Up, "r4c4"},
                                      {Key::Left, "r4c4"}}) {
    Press(key);
    EXPECT_EQ(Selected(), expected);
  }
}

TEST_F(SelectionTest, ArrowsMarkTheCellsTheyReachWhileALetterIsHeld) {
  Play();
  Tap({1, 1});
  for (Key letter : {Key::Z, Key::X, Key::C}) Press(Key::Right, {letter});
  EXPECT_EQ(Content({1, 2}), "centre:1,9");
  EXPECT_EQ(Content({1, 3}), "stamp:1/1");
  EXPECT_EQ(Content({1, 4}), "colors:1");
  EXPECT_EQ(Selected(), "r1c4");
}

TEST_F(SelectionTest, AllCellsAreSelectedByKeyOrByHoldingTheTool) {
  Play();
  Press(Key::A, {kControl});
  EXPECT_EQ(Manager().GetNumSelected(), 81);
  Press(Key::A, {kControl, kShift});
  EXPECT_EQ(Manager().GetNumSelected(), 0);
  for (const bool all : {true, false}) {
    // Holding the tool switches it on and selects all 81 cells; holding it again clears them and
    // switches it off.
    Manager().OnToolSelectionHeld(Tool::MultipleSelection);
    EXPECT_EQ(Manager().GetNumSelected(), all ? 81 : 0);
    EXPECT_EQ(Manager().Tools().multipleSelection, all);
  }
}

TEST_F(SelectionTest, KeysChooseTools) {
  Play();
  const struct {
    Key key;
    std::vector<Key> held;
    Tool tool;
  } steps[] = {{Key::Space, {}, Tool::NoteCorner},
               {Key::Space, {}, Tool::NoteCenter},
               {Key::Space, {}, Tool::Highlighter},
               {Key::Space, {}, Tool::FillCell},
               {Key::Space, {kControl}, Tool::Highlighter},
               {Key::Space, {kControl}, Tool::NoteCenter},
               {Key::X, {}, Tool::NoteCorner},
               {Key::Z, {kControl}, Tool::NoteCorner},
               {Key::V, {}, Tool::Highlighter},
               {Key::C, {}, Tool::NoteCenter},
               {Key::Z, {}, Tool::FillCell}};
  // The loop takes a reference because the step number in the message comes from the address of
  // step within the array.
  for (const auto& step : steps) {
    Press(step.key, step.held);
    EXPECT_EQ(Manager().GetCurrentTool(), step.tool) << "step " << &step - steps;
  }
  Manager().OnToolSelected(Tool::Eraser);
  // The eraser takes the highlighter's place in the ring, between centre notes and filling,
  // although FillCell was the tool before it.
  EXPECT_EQ(Manager().Tools().NextInRing(), Tool::FillCell);
  EXPECT_EQ(Manager().Tools().PreviousInRing(), Tool::NoteCenter);
}

TEST_F(SelectionTest, InToolModeTheSwitchesExcludeEachOtherAndOnlyTheEraserOutlastsATool) {
  UseToolMode();
  Play();
  const ToolState& tools = Manager().Tools();
  const auto after = [&](Tool tool) {
    Manager().OnToolSelected(tool);
    return std::tuple(tools.eraser, tools.xTool, tools.oneNineNote, tools.currentlySelectedNumber);
  };
  EXPECT_EQ(after(Tool::XTool), std::tuple(false, true, false, 0));
  // The number is 10 for the one-nine note and 0 while the X tool or the eraser is on, and goes
  // back to 1 once they are off.
  EXPECT_EQ(after(Tool::OneNineNote), std::tuple(false, false, true, 10));
  EXPECT_EQ(after(Tool::NoteCorner), std::tuple(false, false, false, 1));
  EXPECT_EQ(after(Tool::Eraser), std::tuple(true, false, false, 0));
  EXPECT_EQ(after(Tool::FillCell), std::tuple(true, false, false, 0));
  EXPECT_EQ(after(Tool::Eraser), std::tuple(false, false, false, 1));

  // Each pass must begin with all three switches off, since choosing the eraser while it is on
  // turns it off.
  for (Tool tool : {Tool::Eraser, Tool::XTool, Tool::OneNineNote}) {
    Manager().OnToolSelected(tool);
    Press(Key::Digit5);
    EXPECT_FALSE(tools.eraser || tools.xTool || tools.oneNineNote) << "a digit key takes over";
    EXPECT_EQ(tools.currentlySelectedNumber, 5);
  }
}

}  // namespace
}  // namespace lanternfold
