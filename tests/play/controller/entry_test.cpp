/*
 * Checks entry through the whole scene: keys, pad clicks, buttons and drags go in, and Content
 * reads back what a cell holds, in words such as "corner:2 centre:3 colors:4 stamp:1/1". The first
 * tests select cells and then give a number or a mark, which goes on until all of the cells have
 * it and then comes off. In tool mode the order is turned round: the number or tool is chosen
 * first, and taps and drags apply it without selecting anything. Undo serves to tell what counted
 * as a move.
 */
#include "board/cells/cell_stamp.h"
#include "play/calculators/killer_combination_container.h"
#include "play/play_test.h"
#include "play/screen/buttons/number_button.h"
#include "play/screen/buttons/puzzle_tool_button.h"

namespace lanternfold {
namespace {

constexpr GridPosition kA{1, 1}, kB{1, 2}, kC{1, 3}, kGiven{9, 1};

using EntryTest = PlayTest;

TEST_F(EntryTest, ADigitIsASwitchAndLeavesGivensAlone) {
  Play();
  Enter(kA, 7);
  EXPECT_EQ(Content(kA), "7");
  Press(Key::Keypad7);
  EXPECT_EQ(Content(kA), "");
  Enter(kGiven, 3);
  EXPECT_EQ(Content(kGiven), "9");
  // The last move was the second 7, which emptied kA, so undoing it brings the 7 back. Had the
  // refused 3 been recorded, this would have undone that instead.
  Undo();
  EXPECT_EQ(Content(kA), "7") << "the refused digit was no move";
}

TEST_F(EntryTest, OnSeveralCellsADigitFollowsTheNoteType) {
  Play();
  Select({kA, kB, kGiven});
  // Tab steps the note type from corner to centre to full, which is the order of the texts here.
  // The second press of the digit empties both cells, and the 9 that remains is the given's.
  for (const char* expected : {"corner:4", "centre:4", "4"}) {
    Digit(4);
    EXPECT_EQ(Content(kA) + "|" + Content(kB), expected + std::string("|") + expected);
    Digit(4);
    EXPECT_EQ(Content(kA) + Content(kB) + Content(kGiven), "9");
    Press(Key::Tab);
  }
}

TEST_F(EntryTest, ModifiersChooseTheKindOfNoteAndASignReplacesItsOpposite) {
  Play();
  Tap(kA);
  // Alt writes a corner note, as Shift does further down, Control a centre note, and the two
  // together with Control and Shift choose a colour.
  Digit(2, {Key::LeftAlt});
  Digit(2, {kControl});
  Digit(3, {kControl, kShift});
  EXPECT_EQ(Content(kA), "corner:2 centre:2 colors:3");
  // Control with Tab turns the sign for centre notes. The new -2 replaces the centre 2 and leaves
  // the corner 2, and the corner note entered below is still positive.
  Press(Key::Tab, {kControl});
  Digit(2, {kControl});
  EXPECT_EQ(Content(kA), "corner:2 centre:-2 colors:3");

  Select({kA, kB});
  Digit(2, {kShift});
  EXPECT_EQ(Content(kB), "corner:2") << "a note is added while any cell lacks it";
}

TEST_F(EntryTest, UnderSingleNotationTheNotesChangeTheirKind) {
  Options().doubleNoteNotation = Settings::DoubleNoteNotation::Single;
  Play();
  Tap(kA);
  Digit(2, {kShift});
  Digit(3, {kControl});
  // Single notation has room for one kind at a time, so the centre 3 turns the corner 2 into a
  // centre note as well. The corner button then moves both back.
  EXPECT_EQ(Content(kA), "centre:2,3");
  ClickButton(ButtonSlot::CornerNotes);
  EXPECT_EQ(Content(kA), "corner:2,3");
}

TEST_F(EntryTest, TheNotePriorityDecidesBetweenANoteAndItsDigit) {
  using Priority = Settings::RemoveNotePriority;
  for (const auto& [priority, afterThree, afterFive] :
       {std::tuple{Priority::RemoveNoteAlways, "corner:5", ""},
        {Priority::FillCellLastNote, "corner:5", "5"},
        {Priority::FillCellAlways, "3", "5"}}) {
    // Under the middle setting the 3 leaves the notes 3 and 5, and the 5, now the last note,
    // becomes the digit.
    Options().removeNotePriority = priority;
    Play();
    Tap(kA);
    Digit(3, {kShift});
    Digit(5, {kShift});
    Digit(3);
    EXPECT_EQ(Content(kA), afterThree);
    Digit(5);
    EXPECT_EQ(Content(kA), afterFive);
  }
}

TEST_F(EntryTest, ADigitTakesItsNoteFromTheCellsThatItSees) {
  // {4, 5} is one row and two columns from {3, 3}, so only the knight rule links them, while {3,
  // 9} is in the same row. {5, 5} is linked in neither way and keeps its notes.
  constexpr GridPosition kKnightsMove{4, 5}, kUnseen{5, 5};
  Play(SamplePuzzle("style:knight"));
  Select({{3, 9}, kKnightsMove, kUnseen});
  Digit(6, {kShift});
  Digit(6, {kControl});
  Enter({3, 3}, 6);
  EXPECT_EQ(Content({3, 9}) + Content(kKnightsMove), "");
  EXPECT_EQ(Content(kUnseen), "corner:6 centre:6");

  Options().removeRestrictedNotes = Settings::RemoveRestrictedNotes::Off;
  // {5, 1} shares row 5 with the noted cell, so with the setting on this digit would have removed
  // its 6.
  Enter({5, 1}, 6);
  EXPECT_EQ(Content(kUnseen), "corner:6 centre:6");
}

TEST_F(EntryTest, TheOneNinePairIsTheBoardsLowestAndHighestDigit) {
  Play(SamplePuzzle("", 6));
  Select({kA, kB});
  Press(Key::S);
  EXPECT_EQ(Content(kA), "centre:1,6");
  Press(Key::S);
  EXPECT_EQ(Content(kA) + Content(kB), "");
}

TEST_F(EntryTest, MarksGoOnAllSelectedCellsUntilAllHaveThem) {
  Play();
  // Each mark is given to kA alone, then to both cells. The second time must fill kB without
  // switching kA off, and the third clears both, so the next mark starts on bare cells.
  const std::pair<std::function<void()>, const char*> marks[] = {
      {[&] { Press(Key::S); }, "centre:1,9"},
      {[&] { Press(Key::D); }, "stamp:1/1"},
      {[&] {
         Digit(4, {kControl, kShift});
       },
       "colors:4"},
      {[&] { Manager().OnStampSelected(3); }, "stamp:3/1"}};
  for (const auto& [mark, content] : marks) {
    Select({kA});
    mark();
    Select({kA, kB});
    mark();
    EXPECT_EQ(Content(kA), content);
    EXPECT_EQ(Content(kB), content);
    mark();
    EXPECT_EQ(Content(kA) + Content(kB), "");
  }
  // Both cells are still selected, so the colour is ignored for lying beyond the palette and not
  // for want of a target.
  Manager().OnHighlightSelected(11);
  EXPECT_EQ(Content(kA), "");
}

class EraserTest : public PlayTest {
 protected:
  // Leaves a digit and a cell with every other layer selected.
  void Clutter() {
    // Playing anew drops whatever an earlier call left, so a test can call this twice.
    Play();
    Enter(kA, 5);
    Select({kB});
    Digit(2, {kShift});
    Digit(3, {kControl});
    Digit(4, {kControl, kShift});
    Press(Key::D);
    Select({kA, kB, kGiven});
  }
  static std::string Both() { return Content(kA) + "|" + Content(kB); }
};

TEST_F(EraserTest, ATapRemovesOneLayerStartingWithTheToolsOwn) {
  // Corner notes are the note type at the start, so they go first. The digit, the centre notes,
  // and the colour together with the stamp follow, one press each.
  Clutter();
  for (const char* left : {"5|centre:3 colors:4 stamp:1/1", "|centre:3 colors:4 stamp:1/1",
                           "|colors:4 stamp:1/1", "|"}) {
    Press(Key::Backspace);
    EXPECT_EQ(Both(), left);
  }
  Clutter();
  // V takes up the highlighter, which puts the colour layer first, and the stamp goes with it.
  Press(Key::V);
  Press(Key::Delete);
  EXPECT_EQ(Both(), "5|corner:2 centre:3");
}

TEST_F(EraserTest, AHoldOrAModifierRemovesEverythingInOneMove) {
  Clutter();
  const std::string before = Both();
  KeyDown(Key::Delete);
  // The hold takes effect somewhere between 0.4 and 0.6 on the test's clock, so the two checks
  // stand on either side of it.
  Advance(0.4);
  EXPECT_EQ(Both(), before);
  Advance(0.2);
  EXPECT_EQ(Both(), "|");
  // One Undo restores every layer, so the hold was a single move. The key is still down at this
  // point, which leaves layers on the board that a tap on release would remove.
  Undo();
  KeyUp(Key::Delete);
  EXPECT_EQ(Both(), before) << "the release of a hold is no tap";

  Press(Key::Delete, {kShift});
  // This second press finds nothing to erase. If it were a move, the single Undo below would take
  // back only that and the cells would stay empty.
  Press(Key::Delete, {kShift});
  EXPECT_EQ(Both() + Content(kGiven), "|9");
  Undo();
  EXPECT_EQ(Both(), before) << "erasing nothing is no move";

  Options().eraserTap = Settings::EraserTap::FullClear;
  Press(Key::Delete);
  EXPECT_EQ(Both(), "|");
}

TEST_F(EraserTest, HoldingTheEraserButtonRemovesEverythingInOneMove) {
  Clutter();
  const std::string before = Both();
  Advance(1);  // Long enough for an untouched button to leave the frames alone.
  MovePointer(ButtonAt(ButtonSlot::Erase).WorldPosition().XY());
  PointerDown();
  // The first wait ends 0.1 before the hold time and the next one 0.1 after it, so the check
  // follows the constant if that changes.
  Advance(PuzzleToolButton::kHoldTime - 0.1);
  EXPECT_EQ(Both(), before);
  Advance(0.2);
  EXPECT_EQ(Both(), "|");
  PointerUp();
  Frames();
  EXPECT_EQ(Both(), "|") << "the release of a hold is no tap";
}

TEST_F(EraserTest, RecyclingClearsTheWholeBoardOfOneKind) {
  Clutter();
  // With nothing selected, the tools below have to find their cells on the whole board.
  Manager().ClearSelectedTiles();
  for (const auto& [tool, left] : {std::pair{Tool::RecycleNotes, "5|colors:4 stamp:1/1"},
                                   {Tool::RecycleHighlights, "5|corner:2 centre:3 stamp:1/1"},
                                   {Tool::RecycleXs, "5|corner:2 centre:3 colors:4"},
                                   {Tool::RecycleAll, "|"}}) {
    Manager().OnToolSelected(tool);
    EXPECT_EQ(Both(), left);
    EXPECT_EQ(Content(kGiven), "9");
    // Each tool has to start from the full clutter again, so its work is undone before the next
    // one.
    Undo();
  }
}

class ToolModeTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    UseToolMode();
  }

  // With whatever is in hand: a drag begun on a bare cell adds, one begun on a marked cell removes.
  void ExpectDragsToWorkOneWay(const std::string& content) {
    SCOPED_TRACE(content);
    Tap(kB);
    // The sweep begins on bare kA, so it adds, and kB, marked by the tap, keeps its mark instead
    // of losing it as it would to a tap. The next sweep begins on marked kA, so it removes, and
    // bare kC stays bare.
    Sweep({kA, kB});
    EXPECT_EQ(Content(kA) + "|" + Content(kB), content + "|" + content);
    Sweep({kA, kB, kC});
    EXPECT_EQ(Content(kA) + Content(kB) + Content(kC), "");
    EXPECT_EQ(Selected(), "");
  }
};

TEST_F(ToolModeTest, ADragWorksInTheDirectionOfItsPress) {
  Play();
  // The 5 stays chosen while the tools change, so it returns as a note, as -5 once Tab has turned
  // the sign, and as a colour. Stamps do not follow it and start with the first.
  Digit(5);
  ExpectDragsToWorkOneWay("5");
  Press(Key::X);
  ExpectDragsToWorkOneWay("corner:5");
  Press(Key::C);
  Press(Key::Tab);
  ExpectDragsToWorkOneWay("centre:-5");
  Press(Key::V);
  ExpectDragsToWorkOneWay("colors:5");
  Press(Key::Tab);
  ExpectDragsToWorkOneWay("stamp:1/1");
  Manager().OnToolSelected(Tool::XTool);
  ExpectDragsToWorkOneWay("stamp:1/1");
  Manager().OnToolSelected(Tool::OneNineNote);
  ExpectDragsToWorkOneWay("centre:1,9");
}

TEST_F(ToolModeTest, CentreNotesDragOneWayUnderSingleNotationToo) {
  Options().doubleNoteNotation = Settings::DoubleNoteNotation::Single;
  Play();
  Press(Key::C);
  // No number has been chosen here, so the tool writes a 1.
  ExpectDragsToWorkOneWay("centre:1");
}

TEST_F(ToolModeTest, AStampInAnotherColourIsRecoloured) {
  Play();
  Press(Key::V);
  Press(Key::Tab);
  Tap(kA);
  // With the stamps in hand this pad button chooses the second colour and leaves the stamp as it
  // is. The next tap recolours, where the same colour would have removed the stamp.
  ClickPad(8);
  Tap(kA);
  EXPECT_EQ(Content(kA), "stamp:1/2");
  Undo();
  EXPECT_EQ(Content(kA), "stamp:1/1");
}

TEST_F(ToolModeTest, AnXGoesOnlyWhereItWouldShowAndDeleteSwitchesTheEraser) {
  Options().displayX = Settings::DisplayX::EmptyCellsOnly;
  Play();
  Press(Key::X);
  Tap(kA);
  Manager().OnToolSelected(Tool::XTool);
  Sweep({kA, kB, kGiven});
  // The drag started on a noted cell and ended on a given, and both were passed over. Only the
  // empty cell between them took the X.
  EXPECT_EQ(Content(kA) + "|" + Content(kB) + "|" + Content(kGiven), "corner:1|stamp:1/1|9");

  Press(Key::Delete);
  Sweep({kA, kB});
  EXPECT_EQ(Content(kA) + Content(kB), "");
  // Choosing a number puts the eraser down, and the tap writes a corner note again.
  Digit(4);
  Tap(kA);
  EXPECT_EQ(Content(kA), "corner:4");
}

// Under "empty cells only" the X tool works only on a cell without value and without notes: a
// noted cell gets no X and keeps the X it has, though double notation still shows that X over
// centre notes.
TEST_F(ToolModeTest, UnderEmptyCellsOnlyTheXToolPassesOverNotedCells) {
  using Notation = Settings::DoubleNoteNotation;
  Options().displayX = Settings::DisplayX::EmptyCellsOnly;
  const std::tuple<Notation, Tool, bool> cases[] = {
      {Notation::Double, Tool::NoteCorner, false},
      {Notation::Double, Tool::NoteCenter, true},
      {Notation::Single, Tool::NoteCorner, false},
      {Notation::Single, Tool::NoteCenter, false},
  };
  for (const auto& [notation, noteTool, showsX] : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(notation)) + " with the tool " +
                 std::to_string(static_cast<int>(noteTool)));
    Options().doubleNoteNotation = notation;
    Play();
    // The X goes on kB while it is bare and the note follows, since the tool would pass over the
    // cell once it was noted.
    Manager().OnToolSelected(Tool::XTool);
    Tap(kB);
    Manager().OnToolSelected(noteTool);
    Tap(kA);
    Tap(kB);
    EXPECT_EQ(CellAt(kB).views.stampSR->IsVisible(), showsX);

    Manager().OnToolSelected(Tool::XTool);
    Tap(kA);
    // Had the tool worked here, this tap would have taken the X off again.
    Tap(kB);
    EXPECT_FALSE(CellAt(kA).IsBackgroundX()) << "a noted cell gets no X";
    // IsBackgroundX tells whether the cell has the X at all. In three of the four cases it is
    // there without being visible, which is why both are checked.
    EXPECT_TRUE(CellAt(kB).IsBackgroundX()) << "and keeps the X it has";
    EXPECT_EQ(CellAt(kB).views.stampSR->IsVisible(), showsX);
  }
}

// One rule gives the board's highest digit: the size of the grid, or 9 where "mean_mini" takes six
// digits of 1 to 9.
TEST_F(EntryTest, TheBoardsHighestDigitClosesTheOneNinePairAndBoundsThePadAndTheCages) {
  struct Case {
    const char* style;
    const char* pair;
    const char* pairKey;
    const char* ninthKey;
    std::vector<std::string> sets;
  };
  // The cage holds 5 and 6, a sum of 11, in both cases. With digits up to 6 that has one set; with
  // digits up to 9 it has four. On the plain board the pad's ninth button carries no text.
  const Case cases[] = {
      {"style:killer", "centre:1,6", "16", "", {"5 6"}},
      {"style:killer\nvariant:mean_mini", "centre:1,9", "19", "9", {"2 9", "3 8", "4 7", "5 6"}},
  };
  for (const auto& [style, pair, pairKey, ninthKey, sets] : cases) {
    SCOPED_TRACE(style);
    Play(SamplePuzzle(std::string(style) + "\ncage:1,5:1,6", 6));
    Tap({1, 5});
    std::vector<std::string> rows;
    for (const CombinationRow* row : Find<KillerCombinationContainer>()->Rows()) {
      rows.push_back(row->GetText());
    }
    EXPECT_EQ(rows, sets);
    EXPECT_EQ(ButtonAt(Pad(9)).GetInChildren<Text>()->GetText(), ninthKey);

    Press(Key::S);
    EXPECT_EQ(Content({1, 5}), pair);
    // The button for the pair is not taken from the pad but added for this check, and its text is
    // read after frames have run.
    const NumberButton& pairButton = AddNumberButton(SceneRoot().AddChild(), kOneNineNote);
    Frames();
    EXPECT_EQ(pairButton.Object().GetInChildren<Text>()->GetText(), pairKey);
  }
}

// A small board has no 7, 8 or 9 on its pad, and no key enters one either, as a digit or a note,
// from the number row or the keypad; Control with Shift still chooses those colours.
TEST_F(EntryTest, OnASmallBoardNoKeyEntersADigitTheBoardLacks) {
  // Bare keys would enter digits, Shift and the right Alt corner notes, and Control centre notes,
  // so each way in is tried with the missing digits.
  const std::vector<Key> holds[] = {{}, {kShift}, {Key::RightAlt}, {kControl}};
  Play(SamplePuzzle("style:classic", 6));
  Tap(kA);
  for (const std::vector<Key>& held : holds) {
    for (int digit = 7; digit <= 9; ++digit) {
      // Adding the digit to the zero key gives its own key, as with 7 for Digit7 and Keypad7.
      for (const Key key : {Key::Digit0 + digit, Key::Keypad0 + digit}) {
        Press(key, held);
        EXPECT_EQ(Content(kA), "") << digit << " with " << held.size() << " held";
      }
    }
  }
  Digit(6, {kShift});
  // Colours are bounded by the palette and not by the size of the board, so 8 works here as a
  // colour.
  Digit(8, {kControl, kShift});
  EXPECT_EQ(Content(kA), "corner:6 colors:8");

  Play(SamplePuzzle("style:killer\nvariant:mean_mini", 6));
  Enter(kA, 9);
  EXPECT_EQ(Content(kA), "9") << "a board of 1 to 9 has them all";
}

// In tool mode a key the board lacks leaves the chosen number alone; a colour chosen with Control
// and Shift, once they are let go, is a number that no tap enters.
TEST_F(ToolModeTest, OnASmallBoardATapEntersNoDigitTheBoardLacks) {
  Play(SamplePuzzle("style:classic", 6));
  Digit(2);
  Digit(7);
  Press(Key::Keypad9, {kShift});
  Tap(kA);
  // The 7 and the 9 after it were both ignored, so the 2 is still the chosen number.
  EXPECT_EQ(Content(kA), "2");
  // The 8 stays chosen after the modifiers are released. The digit tool then finds nothing to
  // enter in kB, nor does the corner tool in kC.
  Digit(8, {kControl, kShift});
  Tap(kB);
  Press(Key::X);
  Tap(kC);
  EXPECT_EQ(Content(kB) + "|" + Content(kC), "|");
}

}  // namespace
}  // namespace lanternfold
