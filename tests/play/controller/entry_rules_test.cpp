// The entry rules on a play state alone: no scene, no settings, no cell views.

#include <gmock/gmock.h>

#include "model/puzzle/sample_puzzles.h"
#include "play/controller/entry.h"
#include "play/controller/erasing.h"
#include "support/lists.h"
#include "support/text.h"

namespace lanternfold {
namespace {

using entry::Hand;
using entry::Press;
using NoteType = SettingsManager::DefaultNoteType;

// Row 1 holds the givens; the last two of them start under fog.
constexpr GridPosition kA{2, 1}, kB{2, 2}, kGiven{1, 1}, kFogged{1, 9}, kBesideFog{2, 9};

std::string Numbers(const std::vector<int>& numbers) {
  return Join(numbers, ",", [](int number) { return std::to_string(number); });
}

// Keeps one play state and passes it through the entry functions, which return a new state instead
// of changing the one they are given; the helpers store the result back. Tests change rules_ and
// hand_ between calls. Restart resets the state alone, so changed rules and the tool in hand carry
// over it.
class EntryRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }

  // The board as play starts: the givens out of the fog show their digits.
  void Restart() {
    state_ = {};
    for (const auto& [position, cell] : puzzle_->cells) {
      const bool shows = cell.isGiven && !puzzle_->IsStartingFog(position);
      // The cells are added in the puzzle's own order, because At uses the place of a position in
      // the puzzle as the index into this list. A given under fog starts at 0, like an open cell.
      state_.cells.push_back({.value = shows ? cell.value : 0});
    }
  }

  // The position must be on the board. The reference lasts only until state_ is next assigned,
  // which every helper that enters or erases may do.
  CellEntries& At(GridPosition position) { return state_.cells[*puzzle_->cells.PlaceOf(position)]; }

  // The digit, the notes by where they show, the colours and the stamp with its colour.
  std::string Shown(GridPosition position) {
    const CellEntries& cell = At(position);
    std::vector<std::string> parts;
    if (cell.value > 0) parts.push_back(std::to_string(cell.value));
    // Single notation keeps both kinds of note in the first list, so its label depends on where
    // the rules show it. The second list is always centred.
    const bool isCentred = cell.ShowsPrimaryListInCenter(rules_.For({}, 9));
    if (!cell.notes.empty())
      parts.push_back((isCentred ? "centre:" : "corner:") + Numbers(cell.notes));
    if (!cell.secondaryNotes.empty()) parts.push_back("centre:" + Numbers(cell.secondaryNotes));
    if (!cell.highlights.empty()) parts.push_back("colors:" + Numbers(cell.highlights));
    if (cell.stampIndex > 0) {
      parts.push_back("stamp:" + std::to_string(cell.stampIndex) + "/" +
                      std::to_string(cell.stampColorIndex));
    }
    return Join(parts, " ");
  }
  std::string Shown(const Positions& positions) {
    // Bare cells give empty text, so two of them read as a single bar.
    return Join(positions, "|", [&](GridPosition position) { return Shown(position); });
  }

  // False when the number did not apply, and the state stayed.
  bool Enter(const Positions& cells, int number, bool note = false) {
    std::optional<PlayState> next =
        entry::EnterNumber(state_, *puzzle_, cells, number, note, hand_, rules_);
    if (next) state_ = std::move(*next);
    return next.has_value();
  }
  void Note(const Positions& cells, int number, Tool noteTool = Tool::NoteCorner) {
    // The note tool is swapped in for one entry and the old hand is put back afterwards. The pad's
    // note type is read before the exchange takes place, so it stays the same throughout.
    const Hand held = std::exchange(hand_, {.tool = noteTool, .noteType = hand_.noteType});
    Enter(cells, number, true);
    hand_ = held;
  }
  bool Erase(const Positions& cells, Press press = Press::Tap) {
    // Unlike EnterNumber, erasing hands back a state even when there was nothing to remove, and a
    // separate flag tells the two apart.
    entry::Erased erased = entry::Erase(state_, *puzzle_, cells, press, hand_, rules_);
    state_ = std::move(erased.next);
    return erased.removedAny;
  }

  std::shared_ptr<PuzzleGrid> puzzle_ = Puzzle("fogPositions:1,8:1,9\n");
  PlayState state_;
  // A palette of ten makes colour 11 the first one that the tests can expect to be refused.
  EntryRules rules_{.paletteSize = 10};
  Hand hand_;
};

TEST_F(EntryRulesTest, ADigitIsASwitchThatClearsTheNotesOfEitherNotation) {
  for (const bool single : {false, true}) {
    rules_.isSingleNotation = single;
    Restart();
    Note({kA}, 2);
    Note({kA}, 3, Tool::NoteCenter);
    // The corner 2 and the centre 3 share one list under single notation, and the later note
    // decides that both are centred.
    EXPECT_EQ(Shown(kA), single ? "centre:2,3" : "corner:2 centre:3");
    Enter({kA}, 5);
    EXPECT_EQ(Shown(kA), "5");
    Enter({kA}, 5);
    EXPECT_EQ(Shown(kA), "") << "the notes do not come back";
    EXPECT_FALSE(Enter({kGiven}, 4)) << "a shown given takes no digit";
    EXPECT_EQ(Shown(kGiven), "1");
  }
}

TEST_F(EntryRulesTest, TheNotePriorityDecidesBetweenANoteAndItsDigit) {
  // From the notes 3 and 5, the digit 3 removes its note under the first two rules. The 5 is then
  // the last note: the first rule removes it as well, the second fills it in. Under the third rule
  // 3 becomes the digit at once, and 5 then replaces it.
  for (const auto& [priority, afterThree, afterFive] :
       {std::tuple{DigitOnNote::RemovesNote, "corner:5", ""},
        {DigitOnNote::RemovesNoteUnlessLast, "corner:5", "5"},
        {DigitOnNote::Fills, "3", "5"}}) {
    rules_.digitOnNote = priority;
    Note({kA}, 3);
    Note({kA}, 5);
    Enter({kA}, 3);
    EXPECT_EQ(Shown(kA), afterThree);
    Enter({kA}, 5);
    EXPECT_EQ(Shown(kA), afterFive);
    // The cell is emptied by hand, as the last two rules leave a digit in it.
    At(kA) = {};
  }
}

TEST_F(EntryRulesTest, ADigitTakesItsNoteFromTheCellsThatSeeIt) {
  // The first shares row 2 with kA, as kB does. The other shares no row, column or box with it, so
  // its note stays under either setting.
  constexpr GridPosition kSameRow{2, 7}, kElsewhere{5, 5};
  for (const bool removes : {true, false}) {
    rules_.removesSeenNotes = removes;
    Note({kB, kSameRow, kElsewhere}, 6);
    Enter({kA}, 6);
    EXPECT_EQ(Shown({kB, kSameRow, kElsewhere}),
              removes ? "||corner:6" : "corner:6|corner:6|corner:6");
    Restart();
  }
}

TEST_F(EntryRulesTest, NotesGoOnWhileAnyCellLacksThemAndASignReplacesItsOpposite) {
  Note({kA}, 2);
  // kA already has the note and kB does not, so this call adds it to kB and leaves kA alone. Only
  // the next call finds it on both and removes it.
  Note({kA, kB}, 2);
  EXPECT_EQ(Shown({kA, kB}), "corner:2|corner:2");
  Note({kA, kB}, 2);
  EXPECT_EQ(Shown({kA, kB}), "|");

  // A note of -4 and one of 4 cannot stand together in the same list, so the second entry takes
  // the place of the first instead of joining it.
  Note({kA}, -4);
  Note({kA}, 4);
  EXPECT_EQ(Shown(kA), "corner:4");
  Note({kA}, 4, Tool::NoteCenter);
  EXPECT_EQ(Shown(kA), "corner:4 centre:4") << "each kind of note has its own switch";

  // With the digit tool the pad's note type decides, and Full enters digits even as notes.
  hand_.noteType = NoteType::Center;
  Enter({kB}, 7, true);
  EXPECT_EQ(Shown(kB), "centre:7");
  hand_.noteType = NoteType::Full;
  Enter({kB}, 7, true);
  EXPECT_EQ(Shown(kB), "7");
}

TEST_F(EntryRulesTest, TheOneNinePairIsTheBoardsLowestAndHighestDigit) {
  Note({kA}, 5);
  Note({kA}, 3, Tool::NoteCenter);
  // The pair clears the notes between its digits from both lists: the corner 5 and the centre 3
  // are gone. The shown given is passed over and does not count as a cell that lacks the pair.
  state_ = entry::ToggleOneNine(state_, *puzzle_, Positions{kA, kB, kGiven}, rules_);
  EXPECT_EQ(Shown({kA, kB, kGiven}), "centre:1,9|centre:1,9|1") << "the notes between go";
  state_ = entry::ToggleOneNine(state_, *puzzle_, Positions{kA, kB}, rules_);
  EXPECT_EQ(Shown({kA, kB}), "|");

  EXPECT_FALSE(Enter({kA}, kOneNineNote, true)) << "a number only in tool mode";
  rules_.isToolMode = true;
  // Entered as a number, the pair goes in as the kind of note in hand, here a corner note, whereas
  // ToggleOneNine puts it in the centre.
  EXPECT_TRUE(Enter({kA}, kOneNineNote, true));
  EXPECT_EQ(Shown(kA), "corner:1,9");

  const auto small = Puzzle("", 6);
  // This state is built by hand with one blank entry for each cell, because Restart knows only the
  // larger puzzle. Its pair is 1 and 6.
  PlayState sixes{.cells = std::vector<CellEntries>(small->cells.size())};
  sixes = entry::ToggleOneNine(sixes, *small, Positions{kA}, rules_);
  EXPECT_THAT(sixes.cells[*small->cells.PlaceOf(kA)].secondaryNotes, ::testing::ElementsAre(1, 6));
}

TEST_F(EntryRulesTest, ColoursJoinOrReplaceAndComeOffWhenAllHaveThem) {
  const auto paint = [&](const Positions& cells, int color) {
    state_ = entry::ToggleColor(state_, *puzzle_, cells, color, rules_);
  };
  paint({kA}, 4);
  paint({kA, kB}, 2);
  // The colours read in rising order although 4 was painted before 2.
  EXPECT_EQ(Shown({kA, kB}), "colors:2,4|colors:2");
  paint({kA, kB}, 2);
  EXPECT_EQ(Shown({kA, kB}), "colors:4|");

  rules_.paintAdds = false;
  paint({kA}, 6);
  paint({kA}, 4);
  EXPECT_EQ(Shown(kA), "colors:4") << "a colour replaces the others";
  // When a colour replaces the others, a cell with 4 and 6 still needs 4, since it should end up
  // with 4 alone. A cell that has only 4 does not, and the next stroke takes it off.
  EXPECT_TRUE(entry::NeedsColor(CellEntries{.highlights = {4, 6}}, 4, rules_));
  paint({kA}, 4);
  EXPECT_EQ(Shown(kA), "");

  paint({kA}, 11);
  EXPECT_EQ(Shown(kA), "") << "beyond the palette";
}

TEST_F(EntryRulesTest, AStampIsKnownByItsColourAndTheXIsOneStamp) {
  const auto stamp = [&](const Positions& cells, int index) {
    state_ = entry::ToggleStamp(state_, *puzzle_, cells, index, rules_);
  };
  stamp({kA}, 3);
  rules_.stampColorIndex = 2;
  // kA has stamp 3 in the first colour and kB has none. The same stamp in another colour counts as
  // lacking, so kA is recoloured and not cleared.
  stamp({kA, kB}, 3);
  EXPECT_EQ(Shown({kA, kB}), "stamp:3/2|stamp:3/2") << "another colour is replaced";
  stamp({kA, kB}, 3);
  EXPECT_EQ(Shown({kA, kB}), "|");
  stamp({kA}, 7);
  EXPECT_EQ(Shown(kA), "") << "no such stamp";

  // ToggleX gets no rules and so cannot ask for the chosen colour. It uses the one that the cell
  // remembers, and colour 2 is still there although the stamp itself was removed above.
  state_ = entry::ToggleX(state_, *puzzle_, Positions{kA});
  state_ = entry::ToggleX(state_, *puzzle_, Positions{kA, kB});
  EXPECT_EQ(Shown({kA, kB}), "stamp:1/2|stamp:1/2") << "the X keeps the cell's stamp colour";
  state_ = entry::ToggleX(state_, *puzzle_, Positions{kA, kB});
  EXPECT_EQ(Shown({kA, kB}), "|");
}

TEST_F(EntryRulesTest, TheMarksOfADragPutOneThingOnOrOffOneCell) {
  rules_.stampColorIndex = 3;
  state_ = entry::MarkStamp(state_, *puzzle_, kA, 2, true, rules_);
  state_ = entry::MarkX(state_, *puzzle_, kB, true);
  state_ = entry::MarkColor(state_, *puzzle_, kA, 5, true, rules_);
  state_ = entry::MarkColor(state_, *puzzle_, kA, 11, true, rules_);
  // Colour 11 has left no trace. The X on kB has colour 1, since that cell was never stamped,
  // although the rules now ask for colour 3.
  EXPECT_EQ(Shown({kA, kB}), "colors:5 stamp:2/3|stamp:1/1");
  state_ = entry::MarkX(state_, *puzzle_, kA, true);
  EXPECT_EQ(Shown(kA), "colors:5 stamp:1/3") << "the X keeps the cell's stamp colour";
  state_ = entry::MarkX(state_, *puzzle_, kA, false);
  state_ = entry::MarkColor(state_, *puzzle_, kA, 5, false, rules_);
  EXPECT_EQ(Shown(kA), "");

  Note({kA}, 4);
  // A mark adds or removes the pair and nothing else. The corner 4 stays, where ToggleOneNine
  // would have cleared it as a note between 1 and 9.
  state_ = entry::MarkOneNine(state_, *puzzle_, kA, true, rules_);
  state_ = entry::MarkOneNine(state_, *puzzle_, kGiven, true, rules_);
  EXPECT_EQ(Shown({kA, kGiven}), "corner:4 centre:1,9|1") << "a shown given takes no note";
  state_ = entry::MarkOneNine(state_, *puzzle_, kA, false, rules_);
  EXPECT_EQ(Shown(kA), "corner:4");

  // The notation goes on the cell alone, even on one without notes.
  state_ = entry::ChooseNotation(state_, *puzzle_, kB, NotesNotation::NotesCenter);
  EXPECT_EQ(At(kB).notation, NotesNotation::NotesCenter);
  EXPECT_EQ(At(kA).notation, NotesNotation::NotesCenter) << "as the 1/9 mark left it";
}

TEST_F(EntryRulesTest, OnSeveralCellsADigitGoesOnTheOpenOnesUntilAllHaveIt) {
  Enter({kA}, 4);
  Note({kB}, 1);
  // kA has the digit and kB does not, so it goes on kB and clears the note there. The given has
  // another digit, but it takes no entry and so does not stop the next call from finding the 4 on
  // all open cells.
  EXPECT_TRUE(Enter({kA, kB, kGiven}, 4));
  EXPECT_EQ(Shown({kA, kB, kGiven}), "4|4|1");
  Enter({kA, kB, kGiven}, 4);
  EXPECT_EQ(Shown({kA, kB, kGiven}), "||1");
  EXPECT_FALSE(Enter({}, 4));
}

TEST_F(EntryRulesTest, TheSolutionFillsEveryCellAndTheNotationMovesOnlyNotes) {
  rules_.isSingleNotation = true;
  Note({kA}, 2);
  state_ = entry::SetNotation(state_, *puzzle_, Positions{kA, kB}, NotesNotation::NotesCenter);
  EXPECT_EQ(At(kA).notation, NotesNotation::NotesCenter);
  EXPECT_EQ(At(kB).notation, NotesNotation::NotesCorner) << "a cell without notes keeps its own";

  // Filling in has to include the givens that start at 0 under fog, or the board would not count
  // as solved.
  state_ = entry::FillInSolution(state_, *puzzle_, rules_);
  EXPECT_TRUE(IsSolved(state_, *puzzle_)) << "the fogged givens too";
  EXPECT_EQ(Shown(kA), "4");
}

// A digit, a cell with every other layer, and a drawn line through it.
class EraserRulesTest : public EntryRulesTest {
 protected:
  void Clutter() {
    Enter({kA}, 5);
    Note({kB}, 2);
    Note({kB}, 3, Tool::NoteCenter);
    state_ = entry::ToggleColor(state_, *puzzle_, Positions{kB}, 4, rules_);
    state_ = entry::ToggleX(state_, *puzzle_, Positions{kB});
    // The line runs through kB, so it goes with kB's colour layer, but not when a press removes
    // another layer.
    state_.drawnLines = {Line({kB, {3, 2}}, "drawnLine:1")};
  }
  // The given is among the cells of each press, to show that erasing passes over it.
  static inline const Positions kCleared{kA, kB, kGiven};
};

TEST_F(EraserRulesTest, OnePressRemovesTheTopLayerStartingWithTheToolsOwn) {
  // Without a note tool the order is digit, centre notes, corner notes, and last the colour layer,
  // which takes the stamp along. The tool in hand, or the pad's note type under the digit tool,
  // moves its own layer to the front, and the others follow in the same order.
  for (const auto& [tool, noteType, sequence] :
       {std::tuple{
            Tool::FillCell, NoteType::Full,
            std::vector<std::string>{"|corner:2 centre:3 colors:4 stamp:1/1",
                                     "|corner:2 colors:4 stamp:1/1", "|colors:4 stamp:1/1", "|"}},
        {Tool::NoteCorner,
         NoteType::Full,
         {"5|centre:3 colors:4 stamp:1/1", "|centre:3 colors:4 stamp:1/1", "|colors:4 stamp:1/1",
          "|"}},
        {Tool::FillCell,
         NoteType::Center,
         {"5|corner:2 colors:4 stamp:1/1", "|corner:2 colors:4 stamp:1/1", "|colors:4 stamp:1/1",
          "|"}},
        {Tool::Highlighter,
         NoteType::Full,
         {"5|corner:2 centre:3", "|corner:2 centre:3", "|corner:2", "|"}}}) {
    Restart();
    Clutter();
    hand_ = {.tool = tool, .noteType = noteType};
    std::vector<std::string> left;
    while (Erase(kCleared)) left.push_back(Shown({kA, kB}));
    // The presses end with the first that removes nothing, so comparing whole lists also checks
    // how many presses it takes to empty the cells.
    EXPECT_EQ(left, sequence);
    EXPECT_EQ(Shown(kGiven), "1");
    EXPECT_TRUE(state_.drawnLines.empty());
    EXPECT_EQ(Shown(kGiven), "1");
  }
}

TEST_F(EraserRulesTest, TheOtherPressClearsEveryLayerAndTheLinesStay) {
  for (const bool tapClearsAll : {false, true}) {
    rules_.eraserTapClearsAll = tapClearsAll;
    Restart();
    Clutter();
    // The setting swaps the two presses: whichever of tap and hold does not remove a single layer
    // removes them all.
    EXPECT_TRUE(Erase(kCleared, tapClearsAll ? Press::Tap : Press::Hold));
    EXPECT_EQ(Shown(kCleared), "||1");
    EXPECT_EQ(state_.drawnLines.size(), 1u) << "only the colour layer takes lines";
    // The line that is still there does not count as something to erase, so the second press
    // reports nothing removed.
    EXPECT_FALSE(Erase(kCleared, tapClearsAll ? Press::Tap : Press::Hold));
  }
}

TEST_F(EraserRulesTest, TheColourLayerTakesTheLinesThroughTheCells) {
  Clutter();
  hand_.tool = Tool::Highlighter;
  EXPECT_TRUE(Erase({kB}));
  EXPECT_TRUE(state_.drawnLines.empty());
}

TEST_F(EntryRulesTest, ClearingACellLeavesItsStampAndNothingIsNoMove) {
  const auto clear = [&](GridPosition cell) {
    std::optional<PlayState> next = entry::ClearCell(state_, *puzzle_, cell, rules_);
    if (next) state_ = std::move(*next);
    return next.has_value();
  };
  Note({kA}, 2);
  Note({kA}, 3, Tool::NoteCenter);
  state_ = entry::ToggleColor(state_, *puzzle_, Positions{kA, kGiven}, 4, rules_);
  state_ = entry::ToggleStamp(state_, *puzzle_, Positions{kA}, 2, rules_);
  EXPECT_TRUE(clear(kA));
  EXPECT_EQ(Shown(kA), "stamp:2/1");
  // The stamp that is left does not count as something to clear, so there is no new state.
  EXPECT_FALSE(clear(kA));
  // The given is refused as a whole, so even the colour that the player put on it stays.
  EXPECT_FALSE(clear(kGiven)) << "a shown given is not the player's";
  EXPECT_EQ(Shown(kGiven), "1 colors:4");
  Enter({kFogged}, 5);
  EXPECT_TRUE(clear(kFogged));
  EXPECT_EQ(Shown(kFogged), "");
}

TEST_F(EntryRulesTest, AGivenUnderFogTakesDigitsUntilTheFogLifts) {
  EXPECT_EQ(FogPositions(state_, *puzzle_), (Positions{{1, 8}, kFogged}));
  EXPECT_TRUE(Enter({kFogged}, 5));
  EXPECT_EQ(Shown(kFogged), "5");
  EXPECT_TRUE(Erase({kFogged}));
  EXPECT_EQ(Shown(kFogged), "") << "its digit is the player's";

  // The right digit beside it lifts the fog, and the given's digit is no longer the player's.
  Enter({kBesideFog}, kSolution[kBesideFog.Index()] - '0');
  EXPECT_EQ(FogPositions(state_, *puzzle_), Positions{});
  EXPECT_FALSE(entry::IsOpen(state_, *puzzle_, kFogged));
  EXPECT_FALSE(Enter({kFogged}, 5));
  // Another digit in place of the right one brings the fog back. Fog is worked out from the digits
  // on the board at each call, so the given opens to the player again.
  Enter({kBesideFog}, 1);
  EXPECT_TRUE(entry::IsOpen(state_, *puzzle_, kFogged));
}

TEST_F(EntryRulesTest, TheFogSettlesTheGivensDigits) {
  const int beside = kSolution[kBesideFog.Index()] - '0';
  const Positions kBothFogged{{1, 8}, kFogged};
  // A digit of 0 beside the given leaves the fog in place. SettleFog compares the positions
  // covered before the move with those covered now. In the last case the cell was clear and still
  // is, so its own 9 stays.
  for (const auto& [besideDigit, wasCovered, fogged, after] :
       {std::tuple{0, kBothFogged, CellEntries{.value = 5}, "5"},  // The player's, under fog.
        {beside, kBothFogged, CellEntries{.notes = {2}}, "9"},     // Lifted, it shows its own.
        {0, Positions{}, CellEntries{.value = 5}, ""},  // Covered again, it drops the player's.
        {beside, Positions{}, CellEntries{.value = 9}, "9"}}) {
    Restart();
    // Both cells are written directly, not entered, so that SettleFog alone decides the outcome.
    At(kBesideFog).value = besideDigit;
    At(kFogged) = fogged;
    state_ = SettleFog(state_, *puzzle_, wasCovered);
    EXPECT_EQ(Shown(kFogged), after) << "beside " << besideDigit;
    EXPECT_EQ(Shown(kGiven), "1");
  }
}

}  // namespace
}  // namespace lanternfold
