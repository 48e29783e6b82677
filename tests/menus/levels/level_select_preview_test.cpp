/*
 * Tests the cards of the level list: how they open and close, which marks, times and buttons they
 * show, and what they hand to the puzzle scene. Most tests put up a pack of their own, open the
 * list and tap a card; the last two use the shipped packs. Progress changed while the list is open
 * is shown after the cloud sync broadcast. A started level is read from LevelLaunch::current,
 * since the Puzzle scene is a stub.
 */
#include "menus/levels/editor_level_list.h"
#include "menus/levels/level_list_test.h"
#include "play/level_launch.h"
#include "play/screen/popup/popup_message.h"
#include "scenes/levels/level_scenes.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CardTest : public LevelListTest {
 protected:
  void SetUp() override {
    Boot();
    StubPuzzleScene();
  }

  // The card's row of marks from right to left, by their sprites; the lock by its number.
  static std::vector<std::string> Marks(int number) {
    std::vector<std::string> marks;
    for (const SceneObject* mark : Card(number).Object().FindDescendant("Stars")->Children()) {
      // A mark that has a text inside is the lock, and any other is told by its sprite.
      const Text* lock = mark->GetInChildren<Text>();
      marks.push_back(lock ? lock->GetText() : mark->Get<SpriteRenderer>()->GetSprite().name);
    }
    return marks;
  }
};

TEST_F(CardTest, OnlyAQuickStillTapOnAnUnlockedCardOpensIt) {
  AddPack({{}, {.requiredStars = 1}});
  OpenList();
  Tap(2);
  const Vec2 card = Card(1).Object().WorldPosition().XY();
  // Moves just 0.06 units, yet that is already a drag and no tap. The press after it stays still
  // but lasts 0.3 seconds, which is too long.
  Drag({card, card + Vec2{0.06f, 0}});
  PointerDown();
  Advance(0.3);
  PointerUp();
  EXPECT_THAT(OpenCards(), IsEmpty());
  Tap(1);
  EXPECT_THAT(OpenCards(), ElementsAre("level_1"));
}

TEST_F(CardTest, OneCardIsOpenAtATimeAndIsScrolledIntoView) {
  AddPack(std::vector<LevelInfo>(8));
  OpenList();
  Tap(1);
  // An open card takes 5 units here and a closed one takes 1, so the next card moves down by 4.
  EXPECT_FLOAT_EQ(Card(1).Object().Position().y - Card(2).Object().Position().y, 5);
  Tap(2);
  EXPECT_THAT(OpenCards(), ElementsAre("level_2"));
  Tap(2);
  Tap(7);
  // Six closed cards and the open one reach down to 6 + 5 = 11. The view is 7 high, so the list
  // scrolls by 4 to show the whole card.
  EXPECT_FLOAT_EQ(Offset(), 4);

  Resize(kPhone);
  EXPECT_FLOAT_EQ(Viewer().GetPreviewsHeight(), 8 + 6);
  Resize(kLaptop);
  ClickText("Cancel");
  EXPECT_THAT(OpenCards(), IsEmpty());
  // With all eight cards closed the list ends at 8 - 7 = 1, so the offset must come back to that.
  EXPECT_FLOAT_EQ(Offset(), 1);
}

TEST_F(CardTest, ShowsProgressAlikeAtFirstAndAfterACloudRefresh) {
  const LevelInfo timed{.difficulty = 1, .goldTime = 60, .silverTime = 120};
  AddPack({timed,
           timed,
           {.difficulty = 2},
           {.difficulty = 1, .requiredStars = 2},
           {.difficulty = 1, .requiredStars = 30}});
  OpenList();
  EXPECT_THAT(Marks(4), ElementsAre("icons/star", "2"));

  // 60 seconds just meets the gold time, while 121 misses the silver time by one and leaves
  // bronze.
  Complete(1, 60);
  Complete(2, 121);
  Progress().AddHollowStar("level_2");
  for (int number : {1, 3, 5}) WriteSave(number, 5);
  const auto expectProgress = [] {
    EXPECT_THAT(Marks(1), ElementsAre("icons/star_filled", "medals/gold_outlined", "icons/flag"));
    EXPECT_THAT(Marks(2), ElementsAre("icons/star", "medals/bronze_outlined"));
    EXPECT_THAT(Marks(3), ElementsAre("icons/star", "icons/star", "icons/flag"));
    // The stars of levels 1 and 2 make the 2 that this card asks for, so its lock is gone. The
    // hollow star of level 2 counts too, though its mark is drawn unfilled.
    EXPECT_THAT(Marks(4), ElementsAre("icons/star"));
    // This level has a save as well, but a locked card shows its lock and no flag.
    EXPECT_THAT(Marks(5), ElementsAre("icons/star", "30"));
  };
  Broadcast(&IOnCloudSync::OnCloudSync);
  expectProgress();
  // The five difficulties add up to 1 + 1 + 2 + 1 + 1 = 6.
  EXPECT_TRUE(FindText("2 / 6"));
  // The first check saw standing cards refreshed; this one sees cards built anew, and both must
  // agree.
  OpenList();
  expectProgress();
}

TEST_F(CardTest, TimesAndButtonsFollowTheProgress) {
  AddPack({{.goldTime = 65, .silverTime = 600}});
  OpenList();
  Tap(1);
  EXPECT_TRUE(FindText("--:--") && FindText("??:??") && FindText("Play"));
  EXPECT_FALSE(Shows("Continue"));

  // A win without a time: the best time stays blank, but the medal times are no longer hidden. The
  // save turns Play into New and adds Continue.
  Complete(1, -1);
  WriteSave(1, 75);
  Broadcast(&IOnCloudSync::OnCloudSync);
  EXPECT_TRUE(FindText("--:--") && FindText("1:05") && FindText("10:00") && FindText("New"));
  Complete(1, 247);
  Broadcast(&IOnCloudSync::OnCloudSync);
  Frames();
  EXPECT_TRUE(FindText("4:07"));

  ClickText("Continue (1:15)");
  Card(1).PlayLevel(LevelStart::Fresh);  // Too late: the scene is already being left.
  Settle();
  EXPECT_EQ(CurrentSceneName(), "Puzzle");
  // Stays true only if the later call for a fresh start was ignored.
  EXPECT_TRUE(LevelLaunch::current.loadLevel);
}

TEST_F(CardTest, PlayHandsTheLevelToThePuzzleScene) {
  AddPack({{},
           {.title = "Dusk",
            .popupMessageID = "welcome",
            .endOfLevelMessage = " Well done ",
            .subTitle = "Killer",
            .author = "The lamplighters",
            .difficulty = 4,
            .goldTime = 60,
            .silverTime = 90}})
      .showRulesOnStartup = true;
  // Leftovers of an earlier launch, which this one must overwrite: the path has to end up empty
  // and loadLevel false.
  LevelLaunch::current.loadLevel = true;
  LevelLaunch::current.filePath = "left over";
  OpenList();
  Tap(2);
  ClickText("Play");
  Settle();
  EXPECT_EQ(CurrentSceneName(), "Puzzle");
  const LevelLaunch& launch = LevelLaunch::current;
  EXPECT_THAT(
      (std::vector{launch.levelName, launch.levelTitle, launch.levelSubTitle, launch.levelAuthor,
                   launch.filePath, launch.popupMessageID, launch.onLevelWonMessage}),
      ElementsAre("level_2", "Dusk (#2)", "Killer", "The lamplighters", "", "welcome",
                  "Well done"));
  EXPECT_THAT((std::vector{launch.difficulty, launch.goldMedalTime, launch.silverMedalTime}),
              ElementsAre(4, 60, 90));
  EXPECT_TRUE(launch.showRulesOnStartup);
  EXPECT_FALSE(launch.loadLevel);
}

TEST_F(CardTest, LoadLevelFindsAPaddedNameAndPassesOverAnUnknownOne) {
  const LevelSelect& pack = AddPack({{}});
  OpenList();
  LoadLevel(pack, "level_9");
  // Time passes before the check, so a late change of scene would show as well.
  Settle();
  EXPECT_EQ(CurrentSceneName(), "LevelSelectNew");
  LoadLevel(pack, " level_1 ");
  Settle();
  EXPECT_EQ(CurrentSceneName(), "Puzzle");
  EXPECT_EQ(LevelLaunch::current.levelTitle, "Puzzle #1");
}

// Stands in the scene as the owner of the list and merely notes the names it is asked to save.
struct GeneratedPuzzles : Component, EditorLevelList {
  std::vector<std::string> saved;

  bool ListsSavedPuzzles() const override { return false; }
  void SaveLevel(const LevelInfo& info) override { saved.push_back(info.levelName); }
};

TEST_F(CardTest, AmongGeneratedPuzzlesCancelBecomesSave) {
  const std::string file = platform.Home() + "/draft.txt";
  // The puzzle that AddPack stores has no clues, so finding 35 on the card proves that this file
  // was read instead.
  ASSERT_TRUE(WriteFileAtomically(file, PuzzleText(9, "clue:0:1:35\n")));
  AddPack({{.filePath = file}});
  Open([](SceneObject& scene) {
    scene.Add<GeneratedPuzzles>();
    BuildLevelListScene(scene);
  });
  Tap(1);
  EXPECT_TRUE(FindText("35"));
  ClickText("Save");
  EXPECT_THAT(Find<GeneratedPuzzles>()->saved, ElementsAre("level_1"));
  // Cancel would have closed the card, whereas Save leaves it open.
  EXPECT_THAT(OpenCards(), ElementsAre("level_1"));
}

TEST_F(CardTest, EveryShippedCardsTextsFitOnAPhone) {
  Resize(kPhone);
  for (const LevelSelect* pack : Progress().GetLevelSelects()) {
    LevelSelect::loadLevelSelectID = pack->levelSelectID;
    OpenList();
    for (const Text* text : Viewer().Object().GetAllInChildren<Text>()) {
      EXPECT_TRUE(text->CurrentLayout().fits) << text->GetText();
    }
  }
}

TEST_F(CardTest, LooksRightWithEveryKindOfCard) {
  LevelSelect& pack = *Progress().GetLevelSelect("killer");
  LevelSelect::loadLevelSelectID = LevelSelect::CURRENT_LEVEL_SELECT_ID = "killer";
  // The indexes 0 to 2 are read below, so a shorter pack must end the test here.
  ASSERT_GE(pack.levels.size(), 4u);
  // Sets up different kinds of card: a gold win, a silver win that also has a save, and levels not
  // yet played.
  Progress().UpdateCompletedLevel(pack.levels[0].levelName, pack.levels[0].goldTime);
  Progress().UpdateCompletedLevel(pack.levels[1].levelName, pack.levels[1].silverTime);
  ASSERT_TRUE(WriteFileAtomically(platform.dataFolder + "/" + pack.levels[1].levelName + ".txt",
                                  "time:83\n"));
  ScreenshotEveryWay("level-list", [&] { OpenList(); });
  for (int index : {1, 2}) {
    ScreenshotEveryWay("level-card-" + std::to_string(index), [&] {
      // Set before the list is opened, so that it comes up with this card already open.
      LevelSelect::showLevelAtStart = pack.levels[index].levelName;
      OpenList();
    });
    EXPECT_TRUE(FindText("Best Time"));
  }
}

}  // namespace
}  // namespace lanternfold
