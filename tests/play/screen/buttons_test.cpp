/*
 * Presses the buttons beside the board and checks both what they do to the cells and tools and how
 * they look afterwards. The same button acts on the selected cells in selection mode and chooses a
 * tool or digit in tool mode, so a test sets the control mode before the clicks that depend on it.
 * Whether a button is on is read from the colour of its plate, compared with the current theme.
 * Some controls are in no layout and are added beside the board by the test itself.
 */
#include "engine/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "play/controller/context_options.h"
#include "play/screen/buttons/context_look.h"
#include "play/screen/buttons/number_button.h"
#include "play/screen/buttons/puzzle_highlighter_color_button.h"
#include "play/screen/buttons/puzzle_tool_button.h"
#include "play/screen/buttons/recycle_tool_container.h"
#include "services/theme/theme_manager.h"
#include "testing/puzzle_test.h"

namespace lanternfold {
namespace {

using enum ButtonSlot;
using ControlMode = SettingsManager::ControlMode;

class ButtonsTest : public PuzzleTest {
 protected:
  void OpenInToolMode(const std::string& text = PuzzleText()) {
    SettingsManager::instance->controlMode = ControlMode::ToolMode;
    OpenPuzzle(text);
  }

  void ClickButtons(std::initializer_list<ButtonSlot> slots) {
    for (ButtonSlot slot : slots) ClickButton(slot);
  }

  // Leaves the pointer down, so the caller can look at the button while it is held and must call
  // PointerUp itself.
  void Hold(ButtonSlot slot, double seconds) {
    MovePointer(ButtonAt(slot).WorldPosition().XY());
    PointerDown();
    Advance(seconds);
  }

  // A place for a control that no layout has, beside the board.
  SceneObject& FreeSpot(float x = 3) { return SceneRoot().AddChild().SetPosition({x, 2}); }

  static Color PlateOf(const SceneObject& button) {
    return button.Get<SpriteRenderer>()->GetColor();
  }
  // The colour is looked up in the theme at each call, so the answer stays right after a change of
  // theme.
  static bool IsLit(ButtonSlot slot) {
    return PlateOf(ButtonAt(slot)) == CurrentTheme().toolBackgroundSelected;
  }
  static Text& LabelOf(ButtonSlot slot) { return *ButtonAt(slot).GetInChildren<Text>(); }
};

TEST_F(ButtonsTest, ThePadEntersDigitsAndNotesOfEitherSign) {
  OpenPuzzle();
  ClickCell(1, 1);
  // Pad(11) flips the sign of corner notes, so the 3 goes in as it is and the 5 after it as -5.
  ClickButtons({CornerNotes, Pad(3), Pad(11), Pad(5)});
  EXPECT_EQ(CellAt(1, 1).GetNotes(), (std::vector{3, -5}));
  EXPECT_TRUE(IsLit(CornerNotes) && IsLit(Pad(11)) && !IsLit(Pad(10)) && !IsLit(NumberEntry));
  EXPECT_EQ(LabelOf(Pad(5)).GetColor(), CurrentTheme().negativeNoteText);

  // The sign of centre notes is their own.
  ClickButtons({CenterNotes, Pad(7)});
  EXPECT_TRUE(CellAt(1, 1).ContainsCenterNote(7));

  ClickButtons({NumberEntry, Pad(1)});
  EXPECT_EQ(CellAt(1, 1).GetValue(), 1);
  ClickButton(Undo);
  EXPECT_EQ(CellAt(1, 1).GetValue(), 0);
  ClickButton(Redo);
  EXPECT_EQ(CellAt(1, 1).GetValue(), 1);

  // In number entry there is no sign to flip, and the same button switches the note type to
  // Center.
  ClickButton(Pad(11));
  EXPECT_EQ(Manager().Tools().currentNoteType, SettingsManager::DefaultNoteType::Center);
  EXPECT_TRUE(IsLit(Pad(11)));
}

TEST_F(ButtonsTest, ButtonsShowTheToolThatAHeldKeyStandsFor) {
  OpenPuzzle();
  KeyDown(Key::LeftShift);
  EXPECT_TRUE(IsLit(CornerNotes));
  // The corner label replaces the plain "2" while shift is held, though the tool in hand has not
  // changed.
  EXPECT_EQ(LabelOf(Pad(2)).GetText(), GetCornerString(2, 9));
  KeyUp(Key::LeftShift);
  EXPECT_TRUE(IsLit(NumberEntry));
  EXPECT_EQ(LabelOf(Pad(2)).GetText(), "2");
}

TEST_F(ButtonsTest, ACompleteDigitFadesUntilOneIsTakenBack) {
  OpenPuzzle();
  // Enters 1 wherever the solution has it and it is not given, which completes the digit. Erase
  // then empties the last cell clicked, and the label is solid again.
  for (CellObject* cell : FindAll<CellObject>()) {
    if (cell->GetCell().value != 1 || cell->IsGiven()) continue;
    Click(cell->Object());
    ClickButton(Pad(1));
  }
  EXPECT_FLOAT_EQ(LabelOf(Pad(1)).GetColor().a, 0.4f);
  EXPECT_EQ(LabelOf(Pad(2)).GetColor().a, 1);
  ClickButton(Erase);
  EXPECT_EQ(LabelOf(Pad(1)).GetColor().a, 1);
}

TEST_F(ButtonsTest, ASmallGridHasSixDigitsUnlessItTakesAny) {
  OpenPuzzle(PuzzleText("style:classic", 6));
  ClickCell(1, 1);
  ClickButton(Pad(7));
  EXPECT_EQ(CellAt(1, 1).GetValue(), 0);
  EXPECT_EQ(LabelOf(Pad(7)).GetText(), "");
  EXPECT_FLOAT_EQ(PlateOf(ButtonAt(Pad(7))).a, 0.2f);
  // All six digits are laid out and all but the 4 made transparent, so the 4 keeps the place it
  // has among the corner notes.
  EXPECT_EQ(GetCornerString(4, 6),
            "<alpha=#00>1<alpha=#00>2<alpha=#00>3\n\n<alpha=#ff>4<alpha=#00>5<alpha=#00>6\n");

  OpenPuzzle(PuzzleText("style:mean_mini", 6));
  ClickCell(1, 1);
  ClickButton(Pad(7));
  EXPECT_EQ(CellAt(1, 1).GetValue(), 7);

  // All nine colours are there for it, though.
  OpenInToolMode(PuzzleText("style:classic", 6));
  // The 8 is no digit on this board but is still a colour.
  ClickButtons({Highlight, Pad(8)});
  ClickCell(1, 1);
  EXPECT_EQ(CellAt(1, 1).GetHighlightIndices(), "8");
}

TEST_F(ButtonsTest, TheHighlighterStepsThroughColoursStampsAndLines) {
  OpenPuzzle();
  ClickCell(1, 1);
  ClickButtons({Highlight, Pad(3), Pad(5)});
  EXPECT_EQ(CellAt(1, 1).GetHighlightIndices(), "3;5");
  ClickButton(Pad(10));
  // The tenth colour is the cell's own background colour.
  EXPECT_TRUE(CellAt(1, 1).ContainsHighlight(CurrentTheme().cellBackground));

  // Pad(11) steps through five sets of colours, starting at 1 and wrapping from 5 back to 1.
  for (int expected : {2, 3, 4, 5, 1}) {
    ClickButton(Pad(11));
    EXPECT_TRUE(LabelOf(Pad(11)).GetText().ends_with(std::to_string(expected) + "</b>"));
  }

  // Pad(12) turns to stamps. There the 8 picks stamp colour 2 and the 5 picks the stamp, while
  // Pad(11) has the X always displayed.
  ClickButtons({Pad(12), Pad(8), Pad(5), Pad(11)});
  EXPECT_EQ(CellAt(1, 1).GetStampIndex(), 5);
  EXPECT_EQ(CellAt(1, 1).GetStampColorIndex(), 2);
  EXPECT_EQ(SettingsManager::instance->displayX, SettingsManager::DisplayX::Always);
  EXPECT_TRUE(IsLit(Pad(8)) && IsLit(Pad(11)));

  // The next press of Pad(12) turns to lines, where the 4 is the line's colour and Pad(11) moves
  // lines from cell centres to edges. One more press leads back to plain colours.
  ClickButtons({Pad(12), Pad(4), Pad(11)});
  EXPECT_EQ(Manager().Tools().lineHighlighterIndex, 4);
  EXPECT_FALSE(ContextOptions::lineCenter);
  EXPECT_TRUE(IsLit(Pad(4)) && IsLit(Pad(11)));

  ClickButton(Pad(12));
  EXPECT_EQ(Manager().Tools().highlighterType, HighlighterType::Normal);
}

TEST_F(ButtonsTest, InToolModeThePadChoosesAndASecondPressStepsTheTool) {
  OpenInToolMode();
  // The first press only chooses the 4. Each further press of the same digit steps on, from digit
  // to corner note to centre note and round again.
  for (Tool expected : {Tool::FillCell, Tool::NoteCorner, Tool::NoteCenter, Tool::FillCell}) {
    ClickButton(Pad(4));
    EXPECT_EQ(Manager().GetCurrentTool(), expected);
    EXPECT_TRUE(IsLit(Pad(4)));
  }

  ClickButtons({Erase, MultiSelection});
  EXPECT_TRUE(IsLit(Erase) && !IsLit(Pad(4)));
  EXPECT_FALSE(Manager().Tools().multipleSelection);
  // A change of theme repaints the buttons, and the eraser has to come out lit again, not with a
  // plain plate.
  ThemeManager::instance->OnThemeChanged();
  EXPECT_TRUE(IsLit(Erase));
  ClickButton(Pad(6));
  EXPECT_FALSE(Manager().Tools().IsEraser());

  // The tenth colour does not outlive the colours.
  ClickButtons({Highlight, Pad(10), Pad(12), Pad(12)});
  EXPECT_EQ(Manager().Tools().currentlySelectedNumber, 1);
  // Two more presses pass plain colours and reach stamps again, where the 9 means stamp colour 3
  // and the 2 the stamp.
  ClickButtons({Pad(12), Pad(12), Pad(9), Pad(2)});
  ClickCell(1, 1);
  EXPECT_EQ(CellAt(1, 1).GetStampIndex(), 2);
  EXPECT_EQ(CellAt(1, 1).GetStampColorIndex(), 3);
}

TEST_F(ButtonsTest, NegativeDigitsCanBeReadOnEveryPlateOfEveryTheme) {
  OpenInToolMode();
  ClickButtons({CenterNotes, Pad(11)});
  for (const Theme* theme : ThemeManager::instance->allThemes) {
    ThemeManager::instance->SetTheme(*theme);
    // Has the controls take up the new theme before label and plate are measured. The notes stay
    // negative throughout, as the sign was flipped once before the loop.
    Broadcast(&ControlsListener::OnControlsChanged);
    for (ButtonSlot slot : {Pad(1), Pad(2)}) {
      EXPECT_GE(ContrastRatio(LabelOf(slot).GetColor(), PlateOf(ButtonAt(slot))), 4.5)
          << theme->themeName;
    }
  }
}

TEST_F(ButtonsTest, AHoldReplacesTheTapAndLeavingCancelsBoth) {
  OpenPuzzle();
  Hold(MultiSelection, 0.5);
  // Half a second on each side of the move adds up to a second of holding, but once the pointer is
  // off the button neither the tap nor the hold may act.
  MovePointer({0, 4.9f});
  Advance(0.5);
  PointerUp();
  EXPECT_FALSE(Manager().Tools().multipleSelection);

  Hold(MultiSelection, 2);
  PointerUp();
  // The long hold selects all 9 times 9 cells and leaves multiple selection on. The release after
  // it must not count as a tap, which would turn it off again.
  EXPECT_EQ(Manager().GetSelectedPositions().size(), 81u);
  EXPECT_TRUE(IsLit(MultiSelection));

  Hold(MultiSelection, 0.5);
  // A short press acts on release, so the switch is still on while the button is down.
  EXPECT_TRUE(Manager().Tools().multipleSelection);
  PointerUp();
  EXPECT_FALSE(Manager().Tools().multipleSelection);
}

TEST_F(ButtonsTest, OnlyASandwichPuzzleHasTheOneNineAndXButtons) {
  OpenPuzzle();
  // A button that the puzzle does not use is scaled to zero.
  EXPECT_EQ(ButtonAt(Specific1).Scale().x, 0);

  OpenPuzzle(PuzzleText("style:sandwich"));
  EXPECT_EQ(ButtonAt(Specific3).Scale().x, 0);
  ClickCell(1, 1);
  ClickButtons({Specific1, Specific2});
  EXPECT_TRUE(CellAt(1, 1).ContainsCenterNote(1) && CellAt(1, 1).ContainsCenterNote(9));
  EXPECT_TRUE(CellAt(1, 1).IsBackgroundX());
  // In selection mode both buttons act on the selected cell at once and leave the tool in hand
  // alone.
  EXPECT_EQ(Manager().GetCurrentTool(), Tool::FillCell);
}

TEST_F(ButtonsTest, TheRecyclePopUpStaysUntilAPressOrKeyOutsideIt) {
  OpenPuzzle();
  CellAt(1, 1).AddNote(4);
  SceneObject& recycle = AddToolButton(FreeSpot(), Tool::RecycleTool).Object();
  // Lets the added button run its first frames before it is clicked.
  Frames();
  Click(recycle);
  auto* popup = Find<RecycleToolContainer>();
  ASSERT_NE(popup, nullptr);

  // A press inside the pop-up clears the notes and keeps it open. The press on a cell and the Q
  // key further down both count as outside.
  Click(popup->Object().GetInChildren<PuzzleToolButton>()->Object());
  EXPECT_EQ(CellAt(1, 1).GetNumNotes(), 0);
  EXPECT_NE(Find<RecycleToolContainer>(), nullptr);
  ClickCell(1, 1);
  EXPECT_EQ(Find<RecycleToolContainer>(), nullptr);

  Click(recycle);
  Press(Key::Q);
  EXPECT_EQ(Find<RecycleToolContainer>(), nullptr);
}

TEST_F(ButtonsTest, ThePadKeepsItsSizeAndPlaceWhateverTheTool) {
  using PuzzleLayout = SettingsManager::PuzzleLayout;
  // The plates, and the labels on them.
  const auto boxes = [] {
    std::vector<Rect> boxes;
    for (int slot = 0; slot < kButtonSlotCount; ++slot) {
      const SceneObject& button = ButtonAt(static_cast<ButtonSlot>(slot));
      if (button.Scale().x == 0) continue;
      boxes.push_back(button.ToWorld().Map(button.Box()));
      // Cutting a box to the visible area leaves it unchanged only if it lies wholly on screen.
      EXPECT_EQ(boxes.back().Intersected(Camera::VisibleRect()), boxes.back()) << "slot " << slot;
      for (const Text* text : button.GetAllInChildren<Text>()) {
        boxes.push_back(text->Object().ToWorld().Map(text->Object().Box()));
      }
    }
    return boxes;
  };
  for (const PuzzleLayout layout : {PuzzleLayout::Classic, PuzzleLayout::Modern}) {
    for (const ControlMode mode : {ControlMode::ToolMode, ControlMode::SelectionMode}) {
      for (const Resolution screen : {kLaptop, kPhone}) {
        SettingsManager::instance->puzzleLayout = layout;
        SettingsManager::instance->controlMode = mode;
        // Layout, control mode and size are set before the level opens. Two of each make eight
        // openings, and in every one the boxes are compared after four tools.
        Resize(screen);
        OpenShippedLevel("sandwich", 2);
        const std::vector<Rect> atStart = boxes();
        for (ButtonSlot tool : {CornerNotes, CenterNotes, Highlight, NumberEntry}) {
          SCOPED_TRACE(::testing::Message()
                       << "layout " << static_cast<int>(layout) << ", control mode "
                       << static_cast<int>(mode) << ", " << screen.width << " wide, tool button "
                       << static_cast<int>(tool));
          ClickButton(tool);
          Settle();
          EXPECT_EQ(boxes(), atStart);
        }
      }
    }
  }
}

TEST_F(ButtonsTest, ALoneNumberButtonEntersDigitsNotesAndTheOneNinePair) {
  OpenPuzzle();
  NumberButton& four = AddNumberButton(FreeSpot(), 4);
  // The number 10 makes the button for the pair of 1 and 9, which is labelled "19".
  NumberButton& oneNine = AddNumberButton(FreeSpot(5), 10);
  ClickCell(1, 1);
  // The secondary button enters the 4 as a note, where the primary one below enters it as the
  // cell's digit.
  Click(four.Object(), MouseButton::Secondary);
  EXPECT_TRUE(CellAt(1, 1).ContainsNote(4));
  Click(oneNine.Object());
  EXPECT_TRUE(CellAt(1, 1).ContainsCenterNote(9));
  Click(four.Object());
  EXPECT_EQ(CellAt(1, 1).GetValue(), 4);

  // Disabling fades the digit's label to a quarter but leaves the pair's label solid.
  four.DisableButton(true);
  oneNine.DisableButton(true);
  EXPECT_EQ(four.Object().GetInChildren<Text>()->GetColor().a, 0.25f);
  EXPECT_EQ(FindText("19")->GetColor().a, 1);

  SettingsManager::instance->controlMode = ControlMode::ToolMode;
  // In tool mode the pair is no longer entered at once: the click takes centre notes in hand, and
  // the plate shows the choice.
  Click(oneNine.Object());
  EXPECT_EQ(Manager().GetCurrentTool(), Tool::NoteCenter);
  EXPECT_EQ(PlateOf(oneNine.Object()), CurrentTheme().toolColor);
  EXPECT_EQ(PlateOf(four.Object()), CurrentTheme().toolBackground);
}

TEST_F(ButtonsTest, TheChosenSwatchColoursTheHighlightersTip) {
  OpenPuzzle();
  auto& tip = FreeSpot(7).Add<SpriteRenderer>();
  SceneObject& first = AddHighlighterColorButton(FreeSpot(), 1, tip).Object();
  SceneObject& third = AddHighlighterColorButton(FreeSpot(5), 3, tip).Object();
  Frames();
  // Colour 1 is chosen from the start, so the tip has its colour before any click.
  EXPECT_EQ(tip.GetColor(), CurrentTheme().highlight1);

  Click(third);
  EXPECT_EQ(tip.GetColor(), CurrentTheme().highlight3);
  EXPECT_EQ(PlateOf(first), CurrentTheme().toolBackground);
  EXPECT_EQ(Manager().GetCurrentTool(), Tool::FillCell);

  SettingsManager::instance->controlMode = ControlMode::Classic;
  // Under the classic control mode a swatch also takes the highlighter in hand, while the click
  // before it changed just the colour.
  Click(first);
  EXPECT_EQ(Manager().GetCurrentTool(), Tool::Highlighter);
}

}  // namespace
}  // namespace lanternfold
