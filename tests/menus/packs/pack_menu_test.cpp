/*
 * Opens the menu of level packs, from a small catalogue written by the test or the shipped one,
 * and checks its rows, counts and clicks. The small catalogue and its pack go into platform.texts
 * before Boot, after which the scene is opened by name.
 */
#include "menus/levels/level_list_test.h"
#include "menus/packs/difficulty_bar.h"
#include "menus/packs/level_select_button_text.h"
#include "menus/packs/pack_button.h"

namespace lanternfold {
namespace {

class PackMenuTest : public LevelListTest {
 protected:
  void OpenSmallMenu() {
    platform.texts["Packs/catalogue"] =
        "group:Evening\npack:killer\ntitle:Cages\npack:classic\ntitle:Plain\n"
        "about:About cages\ntitle:Cages explained\ntext:They add up.\n";
    platform.texts["Packs/killer"] =
        "level:a_1\ndifficulty:2\nlevel:a_2\ndifficulty:2\nlevel:a_3\ndifficulty:5\n";
    Boot();
    Open("LNFLevelSelectMenu");
  }
};

TEST_F(PackMenuTest, APackRowShowsItsProgressAndItsDifficulties) {
  OpenSmallMenu();
  EXPECT_TRUE(FindText("Evening") && FindText("0/3"));
  EXPECT_EQ(FindAll<DifficultyBar>().size(), 2u);
  // Slot i counts the levels of difficulty i + 1: two of difficulty 2 and one of 5.
  EXPECT_EQ(Find<DifficultyBar>()->GetWeights(), (DifficultyBar::Weights{0, 2, 0, 0, 1}));
  Progress().UpdateCompletedLevel("a_2", 80);
  // The menu is already open, and this message has its rows count again.
  Broadcast(&IOnCloudSync::OnCloudSync);
  EXPECT_TRUE(FindText("1/3"));
}

TEST_F(PackMenuTest, TheFirstPackClickedIsTheOneThatOpens) {
  OpenSmallMenu();
  ClickText("Cages");
  // Calls the button directly, before Settle, so the second choice arrives while the first is
  // still opening, whatever covers the row.
  FindText("Plain")->Object().GetInParents<Button>()->OnClick();
  Settle();
  EXPECT_EQ(CurrentSceneName(), "LevelSelectNew");
  EXPECT_EQ(LevelSelect::CURRENT_LEVEL_SELECT_ID, "killer");
  EXPECT_EQ(Viewer().Previews().size(), 3u);
}

TEST_F(PackMenuTest, AnAboutRowShowsItsNoticeAndNoPackOpensMeanwhile) {
  OpenSmallMenu();
  ClickText("About cages");
  Settle();
  EXPECT_TRUE(FindText("Cages explained") && FindText("They add up."));
  FindText("Cages")->Object().GetInParents<Button>()->OnClick();
  Settle();
  EXPECT_EQ(CurrentSceneName(), "LNFLevelSelectMenu");
}

TEST_F(PackMenuTest, ALabelGainsItsPacksProgress) {
  Boot();
  AddPack({{}, {}});
  Complete(2);
  Open([](SceneObject& scene) {
    for (const char* id : {"trial", "missing"}) {
      SceneObject& label = scene.AddChild();
      label.Add<Text>(id, TextStyle{.size = 0.2f});
      label.Add<LevelSelectButtonText>(id);
    }
  });
  // An unknown pack counts as -1 of -1.
  EXPECT_TRUE(FindText("trial (1/2)") && FindText("missing (-1/-1)"));
}

TEST_F(PackMenuTest, EveryShippedPackHasARowWhoseTitleFits) {
  Boot();
  ScreenshotEveryWay("pack-menu", [&] {
    Open("LNFLevelSelectMenu");
    for (const LevelSelect* pack : Progress().GetLevelSelects()) {
      const Text* title = FindText(pack->title);
      // Stops here if the title is missing, since the next check dereferences it.
      ASSERT_TRUE(title) << pack->title;
      EXPECT_TRUE(title->CurrentLayout().fits) << pack->title;
    }
  });
}

}  // namespace
}  // namespace lanternfold
