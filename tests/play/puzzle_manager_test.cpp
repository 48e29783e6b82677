/*
 * Plays whole levels through the screen and checks what becomes of the win, the clock, the save
 * and the scene left for. Each test opens a puzzle with Play, acts by taps and keys, and then
 * looks at the manager, the level storage or the current scene. Leaving and winning take effect
 * over several frames, so Settle comes before a check of the win screen or of the scene that a
 * puzzle leads to. The launch settings and the level selection are static state that Play and
 * Resume read or that the way out writes.
 */
#include "board/marks/pco_sandwich.h"
#include "engine/stage.h"
#include "play/calculators/killer_combination_container.h"
#include "play/calculators/sandwich_combination_overlay.h"
#include "play/controller/board_saver.h"
#include "play/picture_preview.h"
#include "play/play_test.h"
#include "play/screen/popup/popup_message.h"
#include "progress/level_manager.h"
#include "support/files.h"

namespace lanternfold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

class LevelTest : public PlayTest {
 protected:
  static LevelManager& Storage() { return *LevelManager::instance; }
  static bool HasSave() { return Storage().DoesLevelHaveSaveFile(kLevelName); }
  bool ShowsWinScreen() { return Shows("Sample complete!"); }

  // Here `value` is the digit of the solution, not what the player entered, so the result does not
  // shrink as cells are filled.
  static std::vector<GridPosition> OpenCells(int digit) {
    std::vector<GridPosition> cells;
    for (const auto& [position, cell] : Manager().GetPuzzle().cells) {
      if (!cell.isGiven && cell.value == digit) cells.push_back(position);
    }
    return cells;
  }

  void ExpectTheWinAndTheWayOut() {
    // The clock is read before Settle and cut to whole seconds, the form in which the completion
    // time is stored.
    const int seconds = static_cast<int>(Manager().GetElapsedTime());
    Settle();
    EXPECT_TRUE(ShowsWinScreen());
    EXPECT_EQ(Storage().GetCompletionTime(kLevelName), seconds);
    EXPECT_FALSE(HasSave());
    ClickText("Continue");
    Settle();
    EXPECT_EQ(CurrentSceneName(), "LevelSelectNew");
  }
};

TEST_F(LevelTest, AGameInSelectionModeIsWonByClicksAndKeys) {
  Play(SamplePuzzle(kKillerAndSandwich));
  Sweep({{1, 1}, {1, 2}});
  ClickPad(1);
  Tap({6, 9});
  ClickPad(3);
  // The solution has a 7 in r6c9, so the 3 is an error. Undo has to take it back before the board
  // is filled.
  EXPECT_TRUE(CellAt({6, 9}).IsError());
  ClickButton(ButtonSlot::Undo);
  // Half a minute is enough for an autosave, so the save that the win must later remove does
  // exist.
  Skip(31);
  EXPECT_TRUE(HasSave());

  for (int digit = 1; digit <= 9; ++digit) {
    for (GridPosition cell : OpenCells(digit)) {
      // Checked before every entry, so the win can come only with the very last digit.
      EXPECT_FALSE(Manager().IsLevelWon());
      Tap(cell);
      // Odd digits go through the pad and even ones through the keyboard, so both ways of entry
      // lead to the win.
      digit % 2 ? ClickPad(digit) : Digit(digit);
    }
  }
  ExpectTheWinAndTheWayOut();
}

TEST_F(LevelTest, AGameInToolModeIsWonOnAPhone) {
  UseToolMode();
  Options().puzzleLayout = Settings::PuzzleLayout::Classic;
  Resize(kPhone);
  Play();
  ClickPad(2);
  Sweep({{1, 1}, {2, 1}});
  ClickButton(ButtonSlot::Erase);
  Sweep({{1, 1}, {2, 1}});
  for (int digit = 9; digit >= 1; --digit) {
    // In tool mode the digit is chosen once and then put into each tapped cell, the reverse of the
    // order in selection mode.
    digit % 2 ? ClickPad(digit) : Digit(digit);
    for (GridPosition cell : OpenCells(digit)) Tap(cell);
  }
  ExpectTheWinAndTheWayOut();
}

TEST_F(LevelTest, TheWinIsRecordedBeforeItsMessageIsClosed) {
  LevelLaunch::current.onLevelWonMessage = "Well lit.";
  Play();
  Skip(100);
  Win();
  Settle();
  EXPECT_TRUE(Shows("Well lit."));
  EXPECT_FALSE(ShowsWinScreen());
  EXPECT_EQ(Storage().GetCompletionTime(kLevelName), 100);

  // Even with the puzzle explicitly unpaused, another 100 seconds leave the finished clock at 100
  // seconds, which is 1:40.
  Manager().PausePuzzle(false);
  Skip(100);
  ClickText("Continue");
  Settle();
  EXPECT_TRUE(ShowsWinScreen());
  EXPECT_EQ(Manager().GetElapsedTimeString(), "1:40");
  // Going to the background and pressing Escape both save a game in progress, but must not write a
  // save for a level already won.
  SetPaused(true);
  Press(Key::Escape);
  EXPECT_FALSE(HasSave());
}

// Records the arguments as one text and keeps the callback, so the test decides when the picture
// closes. It counts as shown from the moment it gets a callback that is not empty, and calling
// `close` does not clear that.
struct FakePicture : Component, PicturePreview {
  void ShowPreview(const std::string& id, int solved, const std::string& title,
                   const std::string& subtitle, std::function<void()> onClose) override {
    shown = id + "|" + std::to_string(solved) + "|" + title + "|" + subtitle;
    close = std::move(onClose);
  }
  bool IsAnyPreviewShown() const override { return close != nullptr; }

  std::string shown;
  std::function<void()> close;
};

TEST_F(LevelTest, ASeriesShowsItsPictureBeforeTheWinScreen) {
  // The real preview has to go before the fake is added, so that a search for a PicturePreview
  // finds the fake.
  if (auto* real = dynamic_cast<Component*>(Find<PicturePreview>())) real->Destroy();
  Play(SamplePuzzle("style:classic\nwormPreview:night:0:Night"));
  LevelSelect pack;
  pack.levelSelectID = LevelSelect::CURRENT_LEVEL_SELECT_ID = "eight";
  pack.levels.resize(8);
  Storage().AddPack(pack);
  auto& picture = SceneRoot().Add<FakePicture>();
  Manager().ShowSeriesPicture();
  EXPECT_EQ(picture.shown, "night|0||");

  Win();
  Settle();
  // One level of eight is solved, which is 12.5 percent and is shown cut down to 12.
  EXPECT_EQ(picture.shown, "night|1|Night|12% complete!");
  EXPECT_FALSE(ShowsWinScreen());

  auto& dim = *Find<SandwichCombinationOverlay>();
  dim.ShowOverlay(true, 0, SandwichCombinationOverlay::kOverCalculators);
  Resize(kFullHd);
  EXPECT_TRUE(dim.IsShowing()) << "the picture's dim outlasts a resize";

  picture.close();
  Settle();
  EXPECT_TRUE(ShowsWinScreen());
}

TEST_F(LevelTest, ASolvedBoardComingBackFromTheSettingsIsWonAgain) {
  Play();
  Win();
  Settle();
  Manager().GoToSettings();
  Settle();
  EXPECT_EQ(CurrentSceneName(), "Settings");
  EXPECT_TRUE(LevelLaunch::goBackToPuzzle);
  // The board is already full when it opens, so the win has to be noticed without another digit
  // being entered.
  Resume();
  Settle();
  EXPECT_TRUE(ShowsWinScreen());
  EXPECT_FALSE(HasSave());
}

TEST_F(LevelTest, PausingStopsTheClockAndTheKeysAndOutlastsTheBackground) {
  Play();
  Enter({1, 1}, 5);
  // The clock counts 59 seconds here and one more after the return, which makes 1:00. The 500
  // seconds in the background add nothing.
  Skip(59);
  Manager().PausePuzzle(false);
  EXPECT_EQ(Manager().GetElapsedTimeString(), "0:59");

  const auto leaveAndReturn = [&] {
    SetPaused(true);
    Skip(500);
    SetPaused(false);
  };
  leaveAndReturn();
  Skip(1);
  EXPECT_EQ(Manager().GetElapsedTimeString(), "1:00");

  Manager().PausePuzzle(true);
  // Coming back from the background must not lift the player's own pause, so neither these 500
  // seconds nor the next 500 count.
  leaveAndReturn();
  Skip(500);
  Press(Key::Space);
  // The cell r1c1 is still selected, so a key that got through the pause would replace its 5.
  Digit(6);
  EXPECT_EQ(Manager().GetElapsedTimeString(), "1:00");
  EXPECT_EQ(Manager().GetCurrentTool(), Tool::FillCell);
  EXPECT_EQ(Content({1, 1}), "5");
}

TEST_F(LevelTest, EveryWayOutSaves) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"autosave", [&] { Skip(30); }},
      {"background", [&] { SetPaused(true), SetPaused(false); }},
      {"escape", [&] { Press(Key::Escape); }},
      {"settings", [&] { Manager().GoToSettings(); }},
      {"quit", [&] { Restart(); }}};
  for (const auto& [name, leave] : ways) {
    // Without this, a save from the round before would make the checks pass or fail for the wrong
    // reason.
    Storage().RemoveLevelSaveFile(kLevelName);
    Play();
    Enter({1, 1}, 5);
    // Entering a digit does not save by itself, so the save found below comes from the way out
    // being tried.
    EXPECT_FALSE(HasSave()) << name;
    leave();
    EXPECT_TRUE(HasSave()) << name;
    Settle();
  }
}

// Two copies of the game on one data folder have the level open, and only the other one plays:
// this one's autosaves and its way out leave the other's moves alone, however it opened the level.
TEST_F(LevelTest, ACopyThatMadeNoMoveKeepsTheOtherCopysSave) {
  // Each opening starts on a fresh board of the level, which has no save.
  const auto saveADigit = [&] {
    Enter({1, 1}, 1);
    Press(Key::Escape);
  };
  const std::pair<const char*, std::function<void()>> openings[] = {
      {"afresh", [] {}},
      {"by Continue", [&] { saveADigit(), Resume(); }},
      {"afresh beside a save", [&] { saveADigit(), Play(); }}};
  for (const auto& [name, open] : openings) {
    SCOPED_TRACE(name);
    Storage().RemoveLevelSaveFile(kLevelName);
    Play();
    open();
    ASSERT_TRUE(AsAnotherCopy([&] {
      Resume();
      // The other copy goes on to r1c6, and the 6 found there below proves that its last move
      // reached the file.
      for (int column = 2; column <= 6; ++column) Enter({1, column}, column);
      Press(Key::Escape);
    }));
    const std::string others = Storage().GetLevelSaveFileString(kLevelName);
    ASSERT_THAT(others, HasSubstr("cell,pos:1:6,value:6,"));
    // Long enough for two autosaves, so a second one with nothing new to save is covered too.
    Skip(31);
    Skip(31);
    Press(Key::Escape);
    EXPECT_TRUE(Storage().GetLevelSaveFileString(kLevelName) == others);
    Settle();
  }
}

TEST_F(LevelTest, OfTheStampsOnlyTheXKeepsASave) {
  Play();
  Tap({1, 1});
  // A chosen stamp alone leaves no save behind, while the mark that the D key makes further down
  // does.
  Manager().OnStampSelected(3);
  Press(Key::Escape);
  Settle();
  EXPECT_FALSE(HasSave());

  Play();
  Tap({1, 1});
  Press(Key::D);
  Press(Key::Escape);
  Settle();
  EXPECT_TRUE(HasSave());
}

TEST_F(LevelTest, TheFirstRequestToLeaveStands) {
  Play();
  LevelSelect::showLevelAtStart = "stale";
  // All three requests come before Settle, while the first is still under way. Taken up, Escape
  // would set showLevelAtStart to this level and GoToSettings would set goBackToPuzzle, so the
  // last two checks show that neither left a trace. The first request also clears the stale value.
  Manager().SaveAndExitLevel("MainMenu");
  Press(Key::Escape);
  Manager().GoToSettings();
  Settle();
  EXPECT_EQ(CurrentSceneName(), "MainMenu");
  EXPECT_EQ(LevelSelect::showLevelAtStart, "");
  EXPECT_FALSE(LevelLaunch::goBackToPuzzle);
}

TEST_F(LevelTest, EscapeLeadsOutStepByStep) {
  Play();
  Press(Key::Escape);
  // Leaving the puzzle takes time and needs Settle. The scenes after it change at once, and as
  // they are blank here, nothing inside them handles the key.
  Settle();
  EXPECT_EQ(CurrentSceneName(), "LevelSelectNew");
  EXPECT_EQ(LevelSelect::showLevelAtStart, kLevelName);
  Press(Key::Escape);
  EXPECT_EQ(CurrentSceneName(), "MainMenu");
  Press(Key::Escape);
  EXPECT_TRUE(GetStage().HasQuit());
}

TEST_F(LevelTest, APuzzleThatCannotBePlayedLeadsBackAndKeepsItsSave) {
  Play();
  Enter({1, 1}, 5);
  // Going to the background writes the save that each failed opening below must leave untouched.
  SetPaused(true);
  SetPaused(false);
  const std::string save = Storage().GetLevelSaveFileString(kLevelName);
  const auto expectWayBack = [&] {
    EXPECT_EQ(CurrentSceneName(), "LevelSelectNew");
    EXPECT_EQ(Storage().GetLevelSaveFileString(kLevelName), save);
  };
  // These are a cell that cannot be read, an irregular puzzle with nothing but its style line, and
  // a cage that runs into column 10 of a board with nine.
  for (const std::string& text : {std::string("cell:1:1:oops"), std::string("style:irregular"),
                                  SamplePuzzle("style:killer\ncage:9,9:9,10")}) {
    SCOPED_TRACE(text.substr(0, 20));
    Play(text);
    expectWayBack();
  }
  for (const char* missingFile : {"/no/such/file.txt", ""}) {
    platform.texts.clear();
    LevelLaunch::current.filePath = missingFile;
    Open("Puzzle");
    expectWayBack();
  }
}

TEST_F(LevelTest, AFullBoardSurvivesARestart) {
  Play(SamplePuzzle(kKillerAndSandwich + std::string("\nfogPositions:9,9")));
  Enter({3, 3}, 4);
  Enter({9, 9}, 2);
  Select({{2, 5}, {2, 6}});
  // The first round enters corner 1, centre 5 and colour 3, then flips both signs. The second
  // enters corner -2, centre -6 and colour 6 and flips the signs back.
  for (int digit : {1, 2}) {
    Digit(digit, {kShift});
    Digit(digit + 4, {kControl});
    Digit(digit * 3, {kControl, kShift});
    Press(Key::Tab, {kShift});
    Press(Key::Tab, {kControl});
  }
  Press(Key::V);
  Press(Key::Tab);
  ClickPad(9);
  // With stamps in effect the pad's 9 picks stamp colour 3 and its 5 picks the stamp, which reads
  // "stamp:5/3" below.
  ClickPad(5);
  Press(Key::Tab);
  ClickPad(7);
  Sweep({{5, 7}, {6, 8}});
  ClickPad(11);
  // Row 10 is just below the board. The top-left corners of its cells lie on the bottom edge of
  // row 9, where a corner line may run.
  Drag({CornerOf({10, 1}), CornerOf({10, 2})});
  Press(Key::Z);

  Tap({1, 1});
  Press(Key::O);
  ClickText("1 3 6");
  Tap({4, 0});
  ClickText("3 7");
  Click(At({1, 0}), MouseButton::Secondary);
  Tap({0, 8});
  Skip(75);

  const auto board = WholeBoard();
  ASSERT_EQ(Content({2, 6}), "corner:-2,1 centre:-6,5 colors:3;6 stamp:5/3");
  ASSERT_THAT(Lines(), ElementsAre("r10c1=r10c2:7", "r5c7-r6c8:7"));
  const float time = Manager().GetElapsedTime();
  Restart();
  Resume();

  Undo();
  EXPECT_EQ(WholeBoard(), board) << "and undo does not go back behind the save";
  EXPECT_NEAR(Manager().GetElapsedTime(), time, 1);
  // Three cells make 10 as 1 2 7, 1 3 6, 1 4 5 or 2 3 5, and the second was crossed out.
  EXPECT_THAT(Find<KillerCombinationContainer>()->GetClues()[0].GetConsideredCombinations(),
              ElementsAre(true, false, true, true));
  // Index 1 is the clue of 10 on row 4. Its sets are 2 3 5, 2 8, 3 7 and 4 6, and 3 7 was crossed
  // out.
  EXPECT_THAT(FindAll<PCO_Sandwich>()[1]->GetConsideredCombinations(),
              ElementsAre(true, true, false, true));
  std::vector<bool> done;
  for (const auto* clue : FindAll<PuzzleClueObject>()) done.push_back(clue->IsMarkedDone());
  // The clues come in the order of the puzzle's text. The 35 was marked by the secondary button
  // and the little killer by a tap.
  EXPECT_THAT(done, ElementsAre(true, false, false, true));
}

TEST_F(LevelTest, ASaveThatDoesNotFitTheBoardGivesWhatItCan) {
  // Six rows with givens from row 7 down means that nothing is given, so WholeBoard lists only
  // what the save brought.
  Play(SamplePuzzle("style:sandwich\nclue:1:0:10", 6));
  const SavedClue clue{{1, 0}, true, std::vector<bool>(20, false)};
  Find<BoardSaver>()->RestoreSave({.cells = {{.position = {9, 9}, .value = 1}, {{1, 1}, 4}},
                                   .sandwichClues = {clue, clue, {{5, 0}, true, {}}},
                                   .killerClues = {clue},
                                   .drawnLines = {{{6, 6}, {7, 7}}, {{6, 6}, {7, 7}, 2, true}}});
  // The cell r9c9 is off the board and is dropped. Both lines end at r7c7, which is no cell here
  // but is the corner at the lower right, so only the one on the edges stays.
  EXPECT_THAT(WholeBoard(), ElementsAre("r6c6=r7c7:2", "r1c1 4"));
  EXPECT_TRUE(Find<PCO_Sandwich>()->IsMarkedDone());
  // The save has 20 flags for the clue whatever its number of combinations, and those that fit are
  // taken over.
  EXPECT_THAT(Find<PCO_Sandwich>()->GetConsideredCombinations(), testing::Each(false));
}

// The board reads and writes its save under the notation in force, also when the player turned
// to single notation in the middle of a game.
TEST_F(LevelTest, UnderSingleNotationASaveKeepsOneListOfNotes) {
  Play();
  Enter({1, 1}, 1);
  Select({{1, 2}});
  Digit(3, {kControl});
  ASSERT_EQ(Content({1, 2}), "centre:3");
  Options().doubleNoteNotation = Settings::DoubleNoteNotation::Single;
  Manager().OnApplicationPause(true);
  const std::string path = platform.dataFolder + "/" + kLevelName + ".txt";
  EXPECT_THAT(ReadWholeFile(path), Optional(Not(HasSubstr("secondaryNote"))));

  // A file with both lists of notes can still be read under single notation, and the cell comes
  // back as its digit alone.
  ASSERT_TRUE(WriteFileAtomically(path, "cell,pos:1:1,value:4,note:2,secondaryNote:3\n"));
  Resume();
  EXPECT_EQ(Content({1, 1}), "4");
}

TEST_F(LevelTest, SmartHintsFollowTheDigits) {
  Play(SamplePuzzle("style:classic", 9, 2));
  const auto first = Manager().GetSmartHint();
  ASSERT_THAT(first, ElementsAre(HasSubstr("r1c1")));
  Enter({1, 1}, 2);
  Enter({1, 3}, 4);
  // Row 1 should begin 1 2 3, so both digits are wrong. Undo takes back the 4, and the 1 then
  // replaces the 2, which moves the hint on to r1c2.
  EXPECT_THAT(Manager().GetSmartHint(), ElementsAre("R1c1 and r1c3 are entered incorrectly."));
  Undo();
  Enter({1, 1}, 1);
  EXPECT_THAT(Manager().GetSmartHint(), ElementsAre(HasSubstr("r1c2")));
}

TEST_F(LevelTest, OnlyTheEditorFillsInTheSolution) {
  for (const GameID edition : {GameID::Lanternfold, GameID::Dune}) {
    Begin(edition);
    LevelLaunch::current.filePath = platform.Home() + "/puzzle.txt";
    ASSERT_TRUE(WriteFileAtomically(LevelLaunch::current.filePath, SamplePuzzle()));
    // Opened by the scene's name and not through Play, so that the level comes from the file named
    // in filePath.
    Open("Puzzle");
    Press(Key::F);
    EXPECT_EQ(Manager().CheckLevelWon(), edition == GameID::Dune);
  }
}

}  // namespace
}  // namespace lanternfold
