// What covers the puzzle: the pause menu, popup messages and the win screen.

#include "engine/camera.h"
#include "engine/stage.h"
#include "play/screen/pause/pause_menu.h"
#include "play/screen/popup/level_messages.h"
#include "play/screen/popup/popup_message.h"
#include "play/screen/popup/popup_rules.h"
#include "play/screen/win/pui_win_screen_container.h"
#include "progress/level_manager.h"
#include "services/game_manager.h"
#include "services/ui/ui_kit.h"
#include "testing/puzzle_test.h"

namespace lanternfold {
namespace {

class OverlaysTest : public PuzzleTest {
 protected:
  // Empty scenes in place of those that the puzzle leads to.
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* scene : {"LevelSelectNew", "LNFLevelSelectMenu", "MainMenu", "Settings"}) {
      GetStage().AddScene(scene, [](SceneObject&) {});
    }
  }

  void Pause() {
    // Goes through the real button and then waits for the menu to come up, so that callers can
    // click its entries straight away.
    ClickButton(ButtonSlot::Back);
    Advance(0.4);
  }

  // The result of Find is dereferenced unchecked, so a puzzle scene must be open.
  static bool IsWinScreenUp() { return Find<PUI_WinScreenContainer>()->IsShowing(); }
  static bool IsRecorded() { return LevelManager::instance->IsLevelCompleted(kLevelName); }
};

TEST_F(OverlaysTest, ThePauseMenuStopsTheClockAndCoversTheButtons) {
  OpenPuzzle();
  Pause();
  const float stoppedAt = Manager().GetElapsedTime();
  Skip(20);
  // The pause menu lies over this button. Had the click gone through, the current tool would no
  // longer be FillCell.
  ClickButton(ButtonSlot::CornerNotes);
  EXPECT_EQ(Manager().GetElapsedTime(), stoppedAt);
  EXPECT_EQ(Manager().GetCurrentTool(), Tool::FillCell);

  ClickText("Continue");
  Advance(1);
  // Only the second after Continue may count. The 20 skipped seconds would show at once against
  // the tolerance, which merely allows for the frames of the click.
  EXPECT_NEAR(Manager().GetElapsedTime(), stoppedAt + 1, 0.1);
  EXPECT_FALSE(Shows("Paused"));
  ClickCell(1, 1);
  EXPECT_EQ(Manager().GetSelectedPositions().size(), 1u);
}

TEST_F(OverlaysTest, EveryWayOutSavesTheLevel) {
  for (const auto& [label, scene] : {std::pair{"Puzzle Select", "LevelSelectNew"},
                                     {"Puzzle Packs", "LNFLevelSelectMenu"},
                                     {"Main Menu", "MainMenu"},
                                     {"", "Settings"}}) {
    // Every round uses the same level name, so without this the save of the previous round would
    // satisfy the check at the end.
    LevelManager::instance->RemoveLevelSaveFile(kLevelName);
    OpenPuzzle();
    // Gives the level some progress to save.
    CellAt(1, 1).SetValue(1);
    if (*label) {
      Pause();
      ClickText(label);
    } else {
      // The settings are reached by their own button, straight from play, so this way out must
      // save without the pause menu's help.
      ClickButton(ButtonSlot::Settings);
    }
    Advance(0.3);
    EXPECT_EQ(CurrentSceneName(), scene);
    EXPECT_TRUE(LevelManager::instance->DoesLevelHaveSaveFile(kLevelName)) << scene;
  }
}

TEST_F(OverlaysTest, OtherEditionsHaveNoPackMenuToGoTo) {
  // The edition has to be in place before the puzzle opens and its menu is built.
  Boot(GameID::Hazel);
  OpenPuzzle();
  Pause();
  EXPECT_TRUE(Shows("Puzzle Select"));
  EXPECT_FALSE(Shows("Puzzle Packs"));
}

TEST_F(OverlaysTest, TheWinScreenSumsUpAndLeadsBackToTheLevels) {
  LevelLaunch::current.levelTitle = "Dusk";
  LevelLaunch::current.difficulty = 5;
  LevelLaunch::current.goldMedalTime = 300;
  LevelLaunch::current.silverMedalTime = 605;
  // An earlier win in 61 seconds gives the screen a best time, 1:01, that differs from the 2:10 of
  // this run. With the medals at 300 and 605 seconds, four distinct times must appear, so no label
  // can stand in for another.
  LevelManager::instance->OnLevelWon(kLevelName, 61);
  OpenPuzzle();
  Skip(130);
  Win();

  // The button takes no tap before it has faded in.
  const SceneObject& column = *SceneRoot().FindDescendant("WinScreen");
  Click(*column.FindDescendant("Button"));
  EXPECT_FALSE(GameManager::IsSceneChangePending());

  Settle();
  for (const char* words : {"Dusk complete!", "2:10", "1:01", "5:00", "10:05"}) {
    EXPECT_TRUE(Shows(words)) << words;
  }
  // One child stands for each point of the difficulty set above.
  EXPECT_EQ(column.FindDescendant("Difficulty")->Children().size(), 5u);
  // An undo that reached the board would take back a digit, and the puzzle would no longer count
  // as won.
  ClickButton(ButtonSlot::Undo);
  EXPECT_TRUE(Manager().CheckLevelWon());

  ClickText("Continue");
  Advance(0.4);
  EXPECT_EQ(CurrentSceneName(), "LevelSelectNew");
}

TEST_F(OverlaysTest, ALevelWithoutMedalTimesHasNoMedalRow) {
  OpenPuzzle();
  Win();
  Settle();
  // The row is not built at all, rather than hidden: looking it up by name finds nothing.
  EXPECT_EQ(SceneRoot().FindDescendant("Medals"), nullptr);
  EXPECT_TRUE(Shows("--:--")) << "a win within the first second has no time to show";
}

TEST_F(OverlaysTest, TheWinIsRecordedBeforeItsMessageIsClosed) {
  // The star stands for a line break, and the popup puts its own heading and an empty line in
  // front of the text.
  LevelLaunch::current.onLevelWonMessage = "Well lit.*On you go.";
  OpenPuzzle();
  Win();
  Settle();
  EXPECT_TRUE(Shows("Congratulations!\n\nWell lit.\nOn you go."));
  // The record has to exist while the message is still open, so that a player who leaves at this
  // point keeps the win. The win screen itself waits for the message to close.
  EXPECT_TRUE(IsRecorded());
  EXPECT_FALSE(IsWinScreenUp());

  // The buttons stay out of reach in a resized window.
  Resize(kFullHd);
  ClickButton(ButtonSlot::Undo);
  EXPECT_TRUE(Manager().CheckLevelWon());

  ClickText("Continue");
  EXPECT_TRUE(IsWinScreenUp());
  // Closing uses the message up, so it cannot come again.
  EXPECT_EQ(LevelLaunch::current.onLevelWonMessage, "");
}

TEST_F(OverlaysTest, TheLevelsMessageIsSkippedOnceOnTheWayBackFromTheSettings) {
  LevelLaunch::current.popupMessageID = "lnfHazelIntro";
  // The flag is spent by the first opening. It is not set again below, yet the second OpenPuzzle()
  // shows the message.
  PopupMessage::returningFromSettings = true;
  OpenPuzzle();
  EXPECT_FALSE(Find<PopupMessage>()->IsShowing());

  OpenPuzzle();
  Settle();
  EXPECT_TRUE(Shows("In Killer Sudoku"));
  ClickCell(1, 9);
  // The open message also keeps clicks from the board, so no cell gets selected.
  EXPECT_TRUE(Manager().GetSelectedPositions().empty());
  ClickText("OK");
  Settle();
  EXPECT_FALSE(Shows("In Killer Sudoku"));
  Win();
  EXPECT_TRUE(LevelManager::instance->SeenPopupMessages().contains("lnfHazelIntro"));
}

TEST_F(OverlaysTest, TheLongestMessageFitsTheNarrowestScreen) {
  LevelLaunch::current.popupMessageID = "asterIntro";
  OpenPuzzle();
  Settle();
  for (Resolution screen : {Resolution{360, 880}, kPhone, kTablet, kLaptop}) {
    // The message stays open throughout, so the card has to fit itself to each new size and not
    // just to the one it opened in.
    Resize(screen);
    const SceneObject& card = Find<PopupMessage>()->Object();
    const Rect box = card.ToWorld().Map(card.Box());
    EXPECT_EQ(box.Intersected(Camera::VisibleRect()), box) << screen.width;
  }
}

TEST_F(OverlaysTest, TheUpdateNoteShowsOnceAndNeverInASyncScene) {
  // The same content serves the named scene and the plain one, so what differs between the two
  // openings is the scene.
  const Template menu = [](SceneObject& scene) {
    PopupMessage::Build(ui::AddCanvas(scene).AddChild(), PopupMessage::Kind::MenuScreen);
  };
  Boot(GameID::Hazel);
  SettingsManager::versionCode = "older";
  GetStage().AddScene("SyncSettings", menu);
  Open("SyncSettings");
  // The note is held back here but not spent, for the next scene still has to show it.
  EXPECT_FALSE(Find<PopupMessage>()->IsShowing());

  Open(menu);
  Settle();
  EXPECT_TRUE(Shows("Update"));
  // In a menu the card stays in the middle, even in landscape, where the card of a level moves to
  // the left.
  EXPECT_EQ(Find<PopupMessage>()->Object().Position().x, 0);

  // What the note leaves behind must outlast a restart, or it would return at every launch.
  Restart();
  Open(menu);
  EXPECT_FALSE(Find<PopupMessage>()->IsShowing());
}

TEST(PopupRulesTest, TheFirstRuleThatAppliesDecides) {
  const MessageAudience newcomer{.edition = GameID::Birch};
  const MessageAudience veteran{.edition = GameID::Birch, .hasSeenMessage = true};
  const MessageAudience hardened{.edition = GameID::Birch, .highlightsRestrictedCells = false};
  // Neighbouring rows differ in what decides. The message kingMoreDifficult shows in the default
  // edition even when seen, but in Birch it depends on the highlighting. A seen doubleNotation
  // stays away, while a seen arrowPills comes back.
  const std::tuple<const char*, MessageAudience, bool> cases[] = {
      {"", {}, false},
      {"kingMoreDifficult", {.highlightsRestrictedCells = false, .hasSeenMessage = true}, true},
      {"kingMoreDifficult", newcomer, true},
      {"kingMoreDifficult", hardened, false},
      {"doubleNotation", newcomer, true},
      {"doubleNotation", veteran, false},
      {"arrowPills", veteran, true},
      {"someINTRO", veteran, true},
  };
  for (const auto& [id, audience, shows] : cases) {
    EXPECT_EQ(ShowsLevelMessage(id, audience), shows) << id;
  }
  // The rules let this id through although there is no text for it, so their answer does not
  // depend on a text being there.
  EXPECT_EQ(GetLevelMessage("someINTRO"), "");
}

TEST(PopupRulesTest, TheCardWidensWithTheScreenAndKeepsLeftInLandscape) {
  // The columns are aspect, edition, width and x. Portrait cards stay at x = 0. In landscape,
  // going from 1.6 to 1.7 adds 20 to the width and moves the centre 20 to the left. At 1.8 both
  // editions share a left edge: -370 - 150 and -385 - 135 are both -520.
  const std::tuple<float, GameID, float, float> cases[] = {
      {0.4f, GameID::Lanternfold, 230, 0},    {0.5f, GameID::Lanternfold, 260, 0},
      {0.75f, GameID::Lanternfold, 300, 0},   {1.6f, GameID::Lanternfold, 260, -330},
      {1.7f, GameID::Lanternfold, 280, -350}, {1.8f, GameID::Lanternfold, 300, -370},
      {1.8f, GameID::Aster, 270, -385},       {3, GameID::Lanternfold, 420, -550},
  };
  for (const auto& [aspect, edition, width, x] : cases) {
    EXPECT_NEAR(PopupShape::For(aspect, edition).width, width, 0.01) << aspect;
    EXPECT_NEAR(PopupShape::For(aspect, edition).x, x, 0.01) << aspect;
  }
}

}  // namespace
}  // namespace lanternfold
