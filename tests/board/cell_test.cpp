/*
 * Puts digits, notes, marks, stamps and fog on single cells of a built board and checks the text
 * and colours that they then show. A test chooses its settings, calls Show and works on references
 * from At, which belong to the latest board. Digits go in through SetValue, and the host's
 * OnGameStateChanged records the move that Undo takes back. The colour tests let time pass until
 * the easing has ended before they compare with a goal.
 */
#include "board/board_test.h"
#include "board/cells/cell_cage_object.h"
#include "board/cells/cell_plate.h"
#include "board/cells/cell_stamp.h"
#include "board/lines/line_object.h"

namespace lanternfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum NotesNotation;

class CellTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // Set after the boot, so that the tests start from two separate note lists and corner notes
    // whatever the defaults are.
    TheSettings().doubleNoteNotation = Settings::DoubleNoteNotation::Double;
    TheSettings().defaultNoteType = Settings::DefaultNoteType::Corner;
  }

  static void UseSingleNotation() {
    TheSettings().doubleNoteNotation = Settings::DoubleNoteNotation::Single;
  }
  // Switches the cell to this notation, adds the notes in the order given and returns the same
  // cell. Calls can therefore be nested to fill both lists; the inner one runs first.
  static CellObject& Note(CellObject& cell, CellObject::NotesNotation kind,
                          const std::vector<int>& notes) {
    cell.SetNotesNotation(kind);
    for (const int note : notes) cell.AddNote(note);
    return cell;
  }
  static std::string NotesOf(const CellObject& cell) { return cell.views.notesText->GetText(); }
};

// r2c2 is a given that holds 7. A plain SetValue or AddNote must leave it alone and report no
// change, while SetValue with true as second argument overwrites it and reports one.
TEST_F(CellTest, AShownGivenTakesNoDigitAndNoNote) {
  UseSingleNotation();
  Show();
  CellObject& given = At(2, 2);
  const int changes = host_->valueChanges;
  given.SetValue(3);
  given.AddNote(3);
  EXPECT_EQ(given.GetValue(), 7);
  EXPECT_THAT(given.GetNotes(), IsEmpty());
  EXPECT_EQ(host_->valueChanges, changes);

  given.SetValue(3, true);
  EXPECT_EQ(given.views.valueText->GetText(), "3");
  EXPECT_EQ(host_->valueChanges, changes + 1);
}

// The digit empties the corner list for good but only covers the centre list. Once the value is 0
// again, the notes 7 and 4 come back in ascending order as 47.
TEST_F(CellTest, ADigitWipesCornerNotesAndOnlyHidesCentreNotes) {
  Show();
  CellObject& cell = Note(Note(At(1, 1), NotesCorner, {1, 2}), NotesCenter, {7, 4});
  cell.SetValue(5);
  EXPECT_EQ(cell.views.secondaryNotesText->GetText(), "");
  cell.SetValue(0);
  EXPECT_EQ(NotesOf(cell), "");
  EXPECT_EQ(cell.views.secondaryNotesText->GetText(), "47");
}

TEST_F(CellTest, NotesAreWrittenByNotation) {
  Show("cage:1,1:1,2\ncage:hideSum:3,1\ncellData:cornerText:5,5:a\ncellData:cornerText:7,7:1234");
  const std::string red = "<color=#" + CurrentTheme().negativeNoteText.ToHex() + ">";
  // Notes are sorted whatever order they came in: the first three go on the top line, 4 and 5 on
  // the bottom one.
  EXPECT_EQ(NotesOf(Note(At(1, 2), NotesCorner, {5, 4, 3, 2, 1})), "123\n\n45");
  // Adding 8 and then -8 leaves a single 8, written in the negative colour.
  EXPECT_EQ(NotesOf(Note(At(1, 3), NotesCorner, {8, -8, 2})), "2" + red + "8</color>\n\n\n");
  // r1c1 shows the sum of its cage, so its notes start after five spaces. The corner labels below
  // push them aside in the same way, and the hidden sum in r3c1 does not.
  EXPECT_EQ(NotesOf(Note(At(1, 1), NotesCorner, {kOneNineNote})), "     19\n\n\n");
  EXPECT_EQ(NotesOf(Note(At(5, 5), NotesCorner, {1})), "     1\n\n\n");
  EXPECT_EQ(NotesOf(Note(At(7, 7), NotesCorner, {1})), "     1\n\n\n") << "a long label too";
  EXPECT_EQ(NotesOf(Note(At(3, 1), NotesCorner, {1})), "1\n\n\n");

  UseSingleNotation();
  // r1c1 still holds kOneNineNote from above, so 1 and 9 are written around the negative 3, and
  // the 9 keeps the plain colour although -9 was added.
  EXPECT_EQ(NotesOf(Note(At(1, 1), NotesCenter, {-3, -9})), "1" + red + "3</color>9");
  // Digits that are not noted are still written, but fully transparent, so that 1 and 5 keep their
  // own places, the 5 on the second line.
  const std::string on = "<alpha=#ff>", off = "<alpha=#00>";
  EXPECT_THAT(NotesOf(Note(At(9, 9), NotesCorner, {1, 5})),
              testing::StartsWith(on + "1" + off + "2" + off + "3\n" + off + "4" + on + "5"));
}

TEST_F(CellTest, CornerNotesKeepClearOfACageSumInEveryNotationAndSize) {
  for (const auto size : {Settings::NotesSize::Standard, Settings::NotesSize::Large}) {
    for (const auto notation :
         {Settings::DoubleNoteNotation::Double, Settings::DoubleNoteNotation::Single}) {
      TheSettings().notesSize = size;
      TheSettings().doubleNoteNotation = notation;
      Show("cage:override=44:1,1:1,2");
      const Text& notes = *Note(At(1, 1), NotesCorner, {1, 2, 3, 4, 5, 6, 7, 8, 9}).views.notesText;
      const Text& sum = *At(1, 1).Object().GetInChildren<CellCageObject>()->text;
      // The right edge of the sum's last piece, mapped out of the sum's own space into its
      // parent's, to be held against the x of the note 1.
      const float sumEnd =
          sum.Object().ToParent().Map(sum.CurrentLayout().pieces.back().Bounds().max).x;
      const auto& pieces = notes.CurrentLayout().pieces;
      EXPECT_GT(std::ranges::find(pieces, "1", &TextPiece::text)->origin.x, sumEnd);
    }
  }
}

// The cell matches kOneNineNote although neither list holds that very note; with true as second
// argument it does not match.
TEST_F(CellTest, DoubleNotationKeepsTwoLists) {
  Show();
  CellObject& cell = Note(Note(At(1, 1), NotesCorner, {1, 4}), NotesCenter, {9, 4});
  EXPECT_TRUE(cell.ContainsNote(kOneNineNote));
  EXPECT_FALSE(cell.ContainsNote(kOneNineNote, true));
  EXPECT_TRUE(cell.ContainsCornerNote(1));
  EXPECT_FALSE(cell.ContainsCenterNote(1));

  // Takes the 4 from the centre list, which was filled last, and leaves 1 and 4 in the corner
  // list.
  cell.RemoveNote(4);
  EXPECT_EQ(cell.GetCornerNoteCount(), 2);
  EXPECT_EQ(cell.GetCenterNoteCount(), 1);
  cell.RemoveNote(kOneNineNote, true);
  EXPECT_EQ(cell.NotesType(), NotesCenter);
  cell.RemoveNote(4, true);
  EXPECT_EQ(cell.NotesType(), NotesCorner);
}

// Noting 2 over the digit 6 clears the value and turns the 6 into a note. It stands first, so
// GetNotes gives 6, 2 and not a sorted list.
TEST_F(CellTest, SingleNotationKeepsOneListAndTurnsADigitIntoANote) {
  UseSingleNotation();
  Show();
  At(1, 1).SetValue(6);
  CellObject& cell = Note(At(1, 1), NotesCenter, {2});
  EXPECT_EQ(cell.GetValue(), 0);
  EXPECT_THAT(cell.GetNotes(), ElementsAre(6, 2));
  EXPECT_TRUE(cell.ContainsNote(2, true));
  EXPECT_TRUE(cell.ContainsCenterNote(2));
  EXPECT_FALSE(cell.ContainsCornerNote(2));

  // The one list is now a centre list, so the corner tool finds nothing to delete. Once it is
  // empty, the type falls back to corner, the default chosen in SetUp.
  EXPECT_FALSE(cell.Delete(Tool::NoteCorner));
  EXPECT_TRUE(cell.Delete(Tool::NoteCenter));
  EXPECT_EQ(cell.NotesType(), NotesCorner);
}

TEST_F(CellTest, EachToolDeletesItsOwnLayer) {
  Show();
  CellObject& cell = At(1, 1);
  // The digit goes in before the notes, because entering it later would wipe the corner notes.
  cell.SetValue(4);
  Note(Note(cell, NotesCorner, {1}), NotesCenter, {2});
  cell.SetHighlight(3);
  cell.SetBackgroundX(true);
  EXPECT_FALSE(cell.Delete(Tool::Eraser));
  // Each tool succeeds once and then finds its layer empty. FillCell comes last, so the single
  // Undo below brings back the digit 4.
  for (const Tool tool :
       {Tool::XTool, Tool::Highlighter, Tool::NoteCenter, Tool::NoteCorner, Tool::FillCell}) {
    EXPECT_TRUE(cell.Delete(tool)) << static_cast<int>(tool);
    EXPECT_FALSE(cell.Delete(tool)) << static_cast<int>(tool);
    host_->OnGameStateChanged();  // The cell records no move of its own.
  }
  host_->Undo();
  EXPECT_EQ(cell.GetValue(), 4);
}

TEST_F(CellTest, ColourMarksAddReplaceAndIgnoreBadNumbers) {
  Show();
  CellObject& cell = At(1, 1);
  const std::vector<Color> palette = ThemeManager::GetHighlightColors();
  // Only 1, 3 and 10 are kept, in ascending order: 11 is out of range, x is no number, and
  // -2147483648 has no positive counterpart in a 32-bit int. Marks count from 1, so 1 and 3 draw
  // palette[0] and palette[2], while 10 draws the theme's cell background.
  cell.SetHighlight("3;11;x;-2147483648;1;10");
  EXPECT_EQ(cell.GetHighlightIndices(), "1;3;10");
  EXPECT_THAT(cell.views.sr->Parts(),
              ElementsAre(palette[0], palette[2], CurrentTheme().cellBackground));
  EXPECT_TRUE(cell.ContainsHighlight(palette[2]));
  EXPECT_FALSE(cell.ContainsHighlight(palette[1]));

  // A mistake covers the marks without removing them, as the next step shows.
  cell.SetError(true);
  EXPECT_THAT(cell.views.sr->Parts(), ElementsAre(CurrentTheme().errorColor));
  // A negative number takes its own mark away, so 1;3;10 becomes 1;10.
  cell.SetHighlight(-3);
  EXPECT_EQ(cell.GetHighlightIndices(), "1;10");
  // Without paintAdd, a new mark replaces the whole set instead of joining it.
  host_->paintAdd = false;
  cell.SetHighlight(5);
  EXPECT_EQ(cell.GetHighlightIndices(), "5");
  cell.SetHighlight("0");
  EXPECT_EQ(cell.GetHighlightIndices(), "0");
}

TEST_F(CellTest, StampsToggleAndHideByTheSetting) {
  Show();
  CellObject& cell = At(1, 1);
  const auto isShownUnder = [&](Settings::DisplayX display) {
    TheSettings().displayX = display;
    cell.UpdateVisuals();
    return cell.views.stampSR->IsVisible();
  };
  cell.SetStamp(3, true);
  // An index past the last stamp is ignored, and so is the colour passed with it.
  cell.SetStamp(kStampCount + 1, false, 1);
  EXPECT_EQ(cell.GetStampIndex(), 3);
  EXPECT_EQ(cell.GetStampColorIndex(), host_->ChosenStampColorIndex());

  // One note is enough to hide the stamp under EmptyCellsOnly; a digit hides it under NotedCells
  // too.
  cell.AddNote(1);
  EXPECT_FALSE(isShownUnder(Settings::DisplayX::EmptyCellsOnly));
  EXPECT_TRUE(isShownUnder(Settings::DisplayX::NotedCells));
  cell.SetValue(1);
  EXPECT_FALSE(isShownUnder(Settings::DisplayX::NotedCells));
  EXPECT_TRUE(isShownUnder(Settings::DisplayX::Always));
  // The same stamp a second time takes it off, which leaves index 0.
  cell.SetStamp(3, true);
  EXPECT_EQ(cell.GetStampIndex(), 0);
}

TEST_F(CellTest, TheFirstRuleThatAppliesColoursACell) {
  const auto named = [](const char* name) { return CellObject::GetColorFromString(name); };
  // Some cells fall under several rules, so the expectations also fix which one wins: r1c6 carries
  // a moat stamp and belongs to the clone, yet takes slotMachine. r9c9 is under fog and shows the
  // plain background.
  Show(
      "style:trio\nvariant:159\nvariant:extra_regions\ncage:1,5\nstamp:moat:1:6\nstamp:moat:3:5\n"
      "stamp:moat:4:5\nclone:2:1,6:1,7:1,4:2,4:2,9\nfogPositions:9,9");
  EXPECT_EQ(At(1, 1).GetCellColor(), named("trioBlue"));
  EXPECT_EQ(At(1, 2).GetCellColor(), named("trioOrange"));
  EXPECT_EQ(At(1, 5).GetCellColor(), named("extraRegion"));
  EXPECT_EQ(At(2, 9).GetCellColor(), named("lightRed"));
  EXPECT_EQ(At(1, 6).GetCellColor(), named("slotMachine"));
  EXPECT_EQ(At(1, 7).GetCellColor(), Lerp(CurrentTheme().cellBackground, {0, 0, 0, 0.5f}, 0.2f));
  EXPECT_EQ(At(9, 9).GetCellColor(), CurrentTheme().cellBackground);
}

TEST_F(CellTest, TheSelectionEasesToItsGoalAndThenRests) {
  TheSettings().performance = Settings::PerformanceSetting::BatterySaver;
  Show();
  const Drawable& selection = *At(1, 1).views.selectionHighlightSR;
  const Color before = selection.GetColor();
  host_->OnCellPressed(At(1, 1));
  Frames();
  // One frame moves the colour by 7 * kFrameSeconds, measured as a distance over its four
  // channels. At that speed 0.3 seconds cover 2.1, more than the 2 that can lie between two
  // colours with channels from 0 to 1.
  EXPECT_NEAR((selection.GetColor().ToVec4() - before.ToVec4()).Length(), 7 * kFrameSeconds, 1e-4);
  Advance(0.3);
  EXPECT_EQ(selection.GetColor(), CurrentTheme().cellMainHighlight);
  // This paint uses up the last change, so the one after the wait must find nothing to draw.
  Paint();
  Advance(0.3);
  EXPECT_FALSE(Paint());
}

// A settled cell leaves the frame alone; each of these must bring it back in the same frame.
TEST_F(CellTest, ASettledCellRestsUntilSomethingThatItShowsChanges) {
  Show("variant:extra_regions\ncage:5,5:9,9\nfogPositions:9,9");
  CellObject &plain = At(1, 1), &tinted = At(5, 5), &fogged = At(9, 9);
  const auto selection = [](const CellObject& cell) -> const CellPlate& {
    return *cell.views.selectionHighlightSR;
  };
  // Asks for both an end of the easing and the right colour, since a cell that rests on an
  // outdated colour would pass the first check alone.
  const auto settles = [&](CellObject& cell) {
    Advance(1);
    return !cell.IsEasing() && selection(cell).GetColor() == cell.GetGoalColor();
  };
  ASSERT_TRUE(settles(plain));

  const Color unselected = selection(plain).GetColor();
  host_->OnCellPressed(plain);
  Frames();
  EXPECT_NE(selection(plain).GetColor(), unselected);
  EXPECT_TRUE(settles(plain));
  EXPECT_EQ(selection(plain).GetColor(), CurrentTheme().cellMainHighlight);

  plain.SetHighlight(1);
  Frames();
  EXPECT_EQ(selection(plain).Rim(),
            Lerp(CurrentTheme().cellMainHighlight, CurrentTheme().givenText, 0.55f));
  EXPECT_TRUE(settles(plain));

  // The tint is laid on the theme's cell colour.
  ASSERT_TRUE(settles(tinted));
  const Color lightTint = tinted.GetGoalColor();
  ThemeManager::instance->SetThemeByName("LNF Default Dark");
  EXPECT_TRUE(settles(tinted));
  EXPECT_NE(selection(tinted).GetColor(), lightTint);

  // Nothing tells a fog cell that a neighbour's right digit shows its tint.
  ASSERT_TRUE(fogged.IsCoveredByFog());
  const Color covered = selection(fogged).GetColor();
  CellObject& neighbour = At(9, 8);
  // r9c8 is no given, so it accepts its solution digit, 7. OnGameStateChanged is left out on
  // purpose: r9c9 has to pick up its tint without it.
  neighbour.SetValue(neighbour.GetCell().value);
  Advance(1);
  EXPECT_EQ(selection(fogged).GetColor(), fogged.GetCellColor());
  EXPECT_NE(selection(fogged).GetColor(), covered);
}

// However a cell's colours change, they ease to their goal and the cell then costs a frame
// nothing, with nothing stale in view: working out every cell's looks afresh changes no pixel.
TEST_F(CellTest, EveryChangeOfColourEasesToItsGoalAndThenLeavesTheFrameAlone) {
  // With no per-frame hooks on the cell, a change itself has to start the easing.
  static_assert(!FrameHooks::Of<CellObject>().update && !FrameHooks::Of<CellObject>().lateUpdate);
  TheSettings().performance = Settings::PerformanceSetting::BatterySaver;
  Show("variant:extra_regions\ncage:5,5:9,9\nline:renban:1,1:1,2:1,3\nfogPositions:9,9");
  CellObject &plain = At(3, 3), &lined = At(1, 2), &nextToFog = At(9, 8), &other = At(7, 5);
  LineView& renban = *host_->board.puzzleObj->GetInChildren<LineView>();
  Handle<SceneObject> drawn;
  // Called when a change runs and not when the table is built, because the theme switches half-way
  // through.
  const auto mistake = [] { return CurrentTheme().errorColor; };
  // The order matters, since all of these run on one board: the undo and redo need the moves
  // before them, and the drawn line is destroyed through the handle that the step before it
  // filled.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a press", [&] { host_->OnCellPressed(plain); }},
      {"a mark", [&] { plain.SetHighlight(2); }},
      {"a digit on a line", [&] { lined.SetValue(5), host_->OnGameStateChanged(); }},
      {"a right digit beside the fog, before the fog is updated",
       [&] { nextToFog.SetValue(nextToFog.GetCell().value); }},
      {"a mistake", [&] { plain.SetError(true); }},
      {"an undo", [&] { host_->Undo(); }},
      {"a redo", [&] { host_->Redo(); }},
      {"a theme", [&] { ThemeManager::instance->SetThemeByName("LNF Default Dark"); }},
      {"a line's colour",
       [&] {
         renban.SetColor(Color{0.1f, 0.1f, 0.3f, 0.9f});
       }},
      {"a line drawn",
       [&] {
         auto& line = Instantiate<LineObject>(LineObjectPrefab, *host_->board.puzzleObj);
         line.Initialize(Line({{3, 3}, {3, 4}}, "drawnLine:2"));
         drawn = &line.Object();
       }},
      {"the line taken away", [&] { drawn->Destroy(); }},
      {"the mistake's colour", [&] { other.SetBackgroundColor(mistake()); }},
      // Its goal follows the selection, which a repaint tells it in the same colour.
      {"the selection of a cell in that colour",
       [&] { host_->selection = {&other}, other.SetBackgroundColor(mistake()); }},
  };
  const auto picture = [&] {
    Paint();
    return platform.display.PixelHash();
  };
  const auto isSettled = [](const CellObject* cell) {
    return !cell->IsEasing() &&
           cell->views.selectionHighlightSR->GetColor() == cell->GetGoalColor();
  };
  for (const auto& [change, make] : changes) {
    SCOPED_TRACE(change);
    make();
    Advance(1);
    EXPECT_TRUE(std::ranges::all_of(host_->board.cells, isSettled));
    const std::size_t shown = picture();
    // Makes the cells work out their looks afresh. If the picture then differs, something shown
    // before was stale.
    ThemeManager::instance->OnThemeChanged();
    Advance(1);
    EXPECT_EQ(picture(), shown);
  }
}

// r4c4 is a given in the clear, yet its neighbour r3c3 stays covered. The right digit in r5c5 is
// 5: entering 1 lifts nothing, while 5 uncovers r6c6 next to it but not r3c3, two steps away.
TEST_F(CellTest, ARightDigitLiftsTheFogAroundItAndAGivenDoesNot) {
  Show("noFogPositions:4,4", 6);
  CellObject& given = At(6, 6);
  ThemeManager::instance->OnThemeChanged();
  EXPECT_TRUE(At(3, 3).IsCoveredByFog());
  // Under fog a given reads as 0, so its digit, 4, does not leak out.
  EXPECT_EQ(given.GetValue(), 0);
  // Inked as an entered digit is under the same fog.
  EXPECT_EQ(given.views.valueText->GetColor(), At(3, 3).views.valueText->GetColor());
  EXPECT_NE(given.views.valueText->GetColor(), CurrentTheme().givenText);

  const auto enter = [&](int digit) {
    At(5, 5).SetValue(digit);
    host_->OnGameStateChanged();
  };
  enter(1);
  EXPECT_TRUE(given.IsCoveredByFog());
  enter(5);
  EXPECT_EQ(given.GetValue(), 4);
  EXPECT_EQ(given.views.valueText->GetColor(), CurrentTheme().givenText);
  EXPECT_TRUE(At(3, 3).IsCoveredByFog());

  host_->Undo();
  // The fog is brought up to date by hand after the undo, before the given is read again.
  host_->UpdateFog();
  EXPECT_EQ(given.GetValue(), 0);
  EXPECT_TRUE(given.views.fogSR->IsVisible());
}

TEST_F(CellTest, CagePiecesFollowTheirNeighboursAndShowTheRightNumber) {
  using enum CellCageObject::Quarter;
  const auto piece = [&](int row, int column) -> CellCageObject& {
    return *At(row, column).Object().GetInChildren<CellCageObject>();
  };
  Show("cage:2,1:1,1:1,2:1,3\ncage:override=7:4,4:4,5:5,4:5,5\ncage:hideSum:9,9");
  // The quarters run top left, top right, bottom left, bottom right. r1c1 joins r1c2 and r2c1 but
  // r2c2 is outside the cage, so its last quarter is CornerOut. r5c5 has the rest of its cage
  // above and to the left, which leaves its first quarter Blank.
  EXPECT_THAT(piece(1, 1).Quarters(), ElementsAre(SumCorner, TopLine, SideLine, CornerOut));
  EXPECT_THAT(piece(1, 2).Quarters(), testing::Each(TopLine));
  EXPECT_THAT(piece(5, 5).Quarters(), ElementsAre(Blank, SideLine, TopLine, CornerIn));
  EXPECT_THAT(piece(9, 9).Quarters(), testing::Each(CornerIn));
  // The digits 5, 3, 4 and 6 add up to 18. The number stands in r1c1, although r2c1 is listed
  // first.
  EXPECT_EQ(piece(1, 1).text->GetText(), "18");
  EXPECT_EQ(piece(2, 1).text->GetText(), "");
  EXPECT_EQ(piece(4, 4).text->GetText(), "7");

  // The cage holds 5 and 3, but neither style prints the sum 8; zone gives the two digits from low
  // to high.
  for (const auto& [style, number] : {std::pair{"round_off", "50"}, {"zone", "35"}}) {
    Show(std::string("cage:1,1:1,2\nstyle:") + style);
    EXPECT_EQ(piece(1, 1).text->GetText(), number);
  }
}

}  // namespace
}  // namespace lanternfold
