/*
 * Drives the level grid and the popup that a click on a square opens. Each test registers a pack,
 * sets up its puzzles, saves and progress, and then opens the scene, which reads them. The Puzzle
 * scene is a stub, so a started level shows in the scene's name and in LevelLaunch::current.
 */
#include "engine/camera.h"
#include "menus/levels/grid/level_preview_container.h"
#include "menus/levels/grid/puzzle_preview.h"
#include "menus/levels/level_list_test.h"
#include "play/level_launch.h"

namespace lanternfold {
namespace {

class LevelGridTest : public LevelListTest {
 protected:
  void SetUp() override {
    Boot();
    StubPuzzleScene();
  }

  void OpenPopup(int number) {
    ClickObject(NameOf(number));
    Settle();
  }
};

TEST_F(LevelGridTest, ThePopupShowsGivensAndCluesButNotTheSolution) {
  AddPack({{}}).levels[0].title = "";
  SetPuzzle(1, PuzzleText(9, "clue:0:2:17\nclue:3:0:X\n"));
  Open("LevelSelect");
  OpenPopup(1);
  const PuzzlePreview& preview = *Find<PuzzlePreview>();
  // Row 1, column 4 is a given, as (0 + 3) % 3 is 0, and its digit is 3 % 9 + 1 = 4. Column 2 is
  // no given, so its digit must stay hidden.
  EXPECT_EQ(preview.TextAt({1, 4}), "4");
  EXPECT_EQ(preview.TextAt({1, 2}), "");
  EXPECT_EQ(preview.TextAt({0, 2}), "17");
  EXPECT_EQ(preview.TextAt({3, 0}), "");
  EXPECT_TRUE(FindText("Level 1") && FindText("--:--"));
  EXPECT_FALSE(Shows("Continue") || Shows("Save"));
}

TEST_F(LevelGridTest, ThePopupShowsATitleAsTyped) {
  LevelInfo& level = AddPack({{}}).levels[0];
  level.title = "x<b>bold <i>tilted";
  level.subTitle = "<size=5>small";
  Open("LevelSelect");
  OpenPopup(1);
  EXPECT_TRUE(FindText("x<b>bold <i>tilted\n<size=5>small"));
}

TEST_F(LevelGridTest, LockedLevelsStayShutAndAnUnreadableOneLeavesTheGridUsable) {
  // No star has been won, so the first level stays locked. The second points to a file that can't
  // be read, and the third has a save at 61 seconds, shown as 1:01.
  AddPack({{.requiredStars = 12}, {.filePath = "/nowhere.txt"}, {}});
  WriteSave(3, 61);
  Open("LevelSelect");
  OpenPopup(1);
  EXPECT_FALSE(Find<LevelPreviewContainer>());
  EXPECT_TRUE(FindText("12"));

  OpenPopup(2);
  ClickText("Cancel");
  Settle();
  EXPECT_FALSE(Find<LevelPreviewContainer>());

  OpenPopup(3);
  ClickText("Continue (1:01)");
  Settle();
  EXPECT_EQ(CurrentSceneName(), "Puzzle");
  EXPECT_EQ(LevelLaunch::current.levelName, "level_3");
  EXPECT_TRUE(LevelLaunch::current.loadLevel);
}

TEST_F(LevelGridTest, TheCounterCountsUpThroughTheStarsJustWon) {
  AddPack({{.difficulty = 8}, {.difficulty = 3}});
  Complete(1);
  // Level 1 has brought 8 stars and this win adds 3, so the counter has to climb from 8 to 11.
  Progress().OnLevelWon("level_2", 50);
  GetStage().OpenScene("LevelSelect");
  std::vector<std::string> shown;
  for (int frame = 0; frame < 120; ++frame) {
    Frames();
    const std::string& text = SceneRoot().FindDescendant("CurrentStars")->Get<Text>()->GetText();
    // Keeps a text only when it differs from the last, so one that stands for many frames is
    // listed once.
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  // On the way from 9 to 10 the second digit is already in the text, but fully transparent.
  EXPECT_THAT(shown, ::testing::ElementsAre("8", "9", "1<color=#00000000>0</color>", "10", "11"));
  EXPECT_TRUE(FindText("/11"));
}

TEST_F(LevelGridTest, OnAVeryTallScreenThePopupHasAFixedSize) {
  AddPack({{}});
  Resize({360, 900});
  Open("LevelSelect");
  OpenPopup(1);
  const SceneObject& popup = Find<LevelPreviewContainer>()->Object();
  const auto fits = [&] {
    const Rect shown = popup.ToWorld().Map(popup.Box());
    // Two opposite corners are enough, since both boxes are upright.
    return Camera::VisibleRect().Contains(shown.min) && Camera::VisibleRect().Contains(shown.max);
  };
  EXPECT_FLOAT_EQ(popup.Scale().x, 0.8f);
  EXPECT_TRUE(fits());
  Resize({320, 900});
  EXPECT_TRUE(fits()) << "narrower still, it shrinks after all";

  Resize(kPhone);
  EXPECT_FLOAT_EQ(popup.Scale().x, Camera::VisibleWidth() / 5.6f) << "it fits the width again";
}

TEST_F(LevelGridTest, SquaresAndPopupFitEveryScreen) {
  std::vector<LevelInfo> levels(30, {.subTitle = "Sandwich", .difficulty = 4});
  // Levels 13 to 30 ask for 12 to 29 stars. Level 1 is the one completed and brings 4, so these
  // stay locked and the pictures show both kinds of square.
  for (int i = 12; i < 30; ++i) levels[i].requiredStars = i;
  AddPack(levels);
  SetPuzzle(2, PuzzleText(9, "clue:0:2:17\nclue:3:0:0\n"));
  Complete(1);
  WriteSave(2, 61);
  ScreenshotEveryWay("level-grid", [&] {
    Open("LevelSelect");
    EXPECT_EQ(SceneRoot().FindDescendant("level_1")->Size().x, Camera::Aspect() > 1 ? 100 : 60);
  });
  ScreenshotEveryWay("level-popup", [&] {
    Open("LevelSelect");
    OpenPopup(2);
    const SceneObject& popup = Find<LevelPreviewContainer>()->Object();
    EXPECT_TRUE(Camera::VisibleRect().Contains(popup.ToWorld().Map(popup.Box()).max));
  });
}

}  // namespace
}  // namespace lanternfold
