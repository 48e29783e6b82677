/*
 * Starts the program in several editions and walks its main menu by keys, pointer and direct
 * calls, checking the scene, the selected entry or the level pack that results. A fresh launch
 * shows the patch notes over the menu, so tests of the menu behind them go through
 * LaunchPastTheNotes first, while Boot brings up an edition without that step. Settle, Advance and
 * Frames let time pass, which scene changes and component updates need before they can be checked.
 */
#include <gmock/gmock.h>

#include "engine/stage.h"
#include "menus/info/patch_notes.h"
#include "menus/info/screen_helpers.h"
#include "menus/navigation/back_button.h"
#include "menus/navigation/logo.h"
#include "menus/navigation/menu_actions.h"
#include "menus/navigation/menu_container.h"
#include "progress/cloud/cloud_manager.h"
#include "progress/level_select.h"
#include "services/theme/theme_manager.h"
#include "services/ui/form_kit.h"
#include "services/version.h"
#include "testing/app_test.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;
using Kind = MenuButton::ButtonType;

class MainMenuTest : public AppTest {
 protected:
  // The first Settle lets the notes come in so that Close can be clicked, the second lets them go
  // so that they no longer cover the menu.
  void LaunchPastTheNotes() {
    Launch();
    Settle();
    ClickText("Close");
    Settle();
  }

  // Gives the name of the first selected entry, or an empty string if none is. The scene must hold
  // a MenuContainer, since the pointer is not checked.
  static std::string SelectedEntry() {
    for (const MenuButton* entry : Find<MenuContainer>()->buttons) {
      if (entry->IsSelected()) return entry->Object().Name();
    }
    return "";
  }
};

TEST_F(MainMenuTest, TheNotesOpenOncePerVersionAndCoverTheMenu) {
  Launch(GameID::Lanternfold, kTablet);
  Settle();
  Screenshot("patch-notes");
  EXPECT_TRUE(Shows("Welcome to Lanternfold"));
  EXPECT_TRUE(Shows("Version " + std::string(ProgramVersion())));
  ClickObject("Quit");
  EXPECT_FALSE(GetStage().HasQuit());

  Restart();
  Settle();
  EXPECT_FALSE(Shows("Welcome to Lanternfold"));
  ClickText(std::string(ProgramVersion()));
  Settle();
  EXPECT_TRUE(Shows("Welcome to Lanternfold"));
}

TEST_F(MainMenuTest, TheNotesLoseOtherStoresPassagesAndKeepTheirLinks) {
  // The two ios passages stand on one line, and the cut runs from the first opening tag to the
  // last closing one, so the c between them goes too. The steam passage spans a line break and is
  // kept whole.
  platform.texts["PatchNotes/patch_notes"] =
      "<link=\"https://example.org\">site</link> a<ios>b</ios>c<ios>d</ios>e\n"
      "<android>f</android><steam>g\nh</steam>";
  Launch();
  Settle();
  const Text& text = *Find<PatchNotes>()->text;
  EXPECT_EQ(PlainText(text.GetText()), "site ae\nfg\nh");

  for (const TextPiece& piece : text.CurrentLayout().pieces) {
    Click(text.Object().ToWorld().Map(piece.Bounds().Centre()));
  }
  EXPECT_THAT(platform.openedLinks, ElementsAre("https://example.org"));
}

TEST_F(MainMenuTest, KeysStopAtADisabledEntryAndASecondReturnIsIgnored) {
  LaunchPastTheNotes();
  // Keeps the pointer off the entries, where hovering would change the selection the keys are
  // moving.
  MovePointer({-8, 0});
  Open("MainMenu");
  Press(Key::Up);
  EXPECT_EQ(SelectedEntry(), "Play");
  ClickText("Continue");
  MovePointer({-8, 0});
  Press(Key::Down);
  Press(Key::Return);
  Press(Key::Down);
  // The Return above has already begun a scene change, so this one must not start another.
  Press(Key::Return);
  Settle();
  EXPECT_EQ(CurrentSceneName(), "LNFHowToPlay");

  Press(Key::Up);
  EXPECT_EQ(SelectedEntry(), "Back");
}

TEST_F(MainMenuTest, WithoutACloudThereIsNoContinueToWaitFor) {
  LaunchPastTheNotes();
  Find<CloudManager>()->Object().Destroy();
  Open("MainMenu");
  EXPECT_FALSE(FindText("Continue"));
}

TEST_F(MainMenuTest, OtherEditionsPickTheirOwnPacks) {
  const struct {
    GameID edition;
    Kind entry;
    const char *lastPlayed, *pack;
  } cases[] = {{GameID::Aster, Kind::Play, "", "sandwich"},
               {GameID::Birch, Kind::QueenSudoku, "", "queen"},
               {GameID::Birch, Kind::ContinueLastPlayed, "Knight_7", "knight"},
               {GameID::Birch, Kind::ContinueLastPlayed, "knight_king_1", "king"},
               {GameID::Hazel, Kind::ContinueLastPlayed, "BonusCage", "bonus_killer"},
               {GameID::Hazel, Kind::ContinueLastPlayed, "cage", "killer"}};
  // The pack follows from words in the last level's name. Capitals do not matter, knight_king_1
  // counts as king although it also contains knight, and BonusCage gives bonus_killer rather than
  // killer.
  for (const auto& [edition, entry, lastPlayed, pack] : cases) {
    Boot(edition);
    LevelSelect::lastPlayed = lastPlayed;
    ActivateButtonType(entry);
    EXPECT_EQ(LevelSelect::loadLevelSelectID, pack);
  }
}

TEST_F(MainMenuTest, TheBackArrowLeadsToThePackMenuWhereThereIsOneAndQuitsFromTheMainMenu) {
  const struct {
    GameID edition;
    const char *from, *to;
  } cases[] = {{GameID::Birch, "LevelSelectNew", "BirchLevelSelectMenu"},
               {GameID::Birch, "LevelSelect", "MainMenu"},
               {GameID::Hazel, "LevelSelect", "HazelLevelSelectMenu"},
               {GameID::Rowan, "LevelSelectNew", "MainMenu"},
               {GameID::Rowan, "MainMenu", "MainMenu"}};
  for (const auto& [edition, from, to] : cases) {
    Boot(edition);
    GetStage().AddScene(to, [](SceneObject& scene) { BackButton::Add(ui::AddCanvas(scene)); });
    Open(from);
    ClickObject("Back");
    Advance(0.5);
    EXPECT_EQ(CurrentSceneName(), to);
    EXPECT_EQ(GetStage().HasQuit(), std::string_view(from) == "MainMenu");
  }
}

TEST_F(MainMenuTest, TheLogoIsTheEditionsOwnWhenItHasOne) {
  for (const auto& [edition, shown] :
       {std::pair{GameID::Elm, Sprite::Disc()}, {GameID::Fern, Sprite::Plate()}}) {
    Boot(edition);
    const auto& sprite = SceneRoot().Add<SpriteRenderer>(Sprite::Plate());
    // The logos are assigned after Add, so Logo has to read them later than its construction. Fern
    // has no entry and keeps the sprite already there.
    SceneRoot().Add<Logo>().editionLogos = {{GameID::Elm, Sprite::Disc()}};
    Frames();
    EXPECT_EQ(sprite.GetSprite(), shown);
    EXPECT_EQ(sprite.GetColor(), CurrentTheme().logoColor);
  }
}

TEST_F(MainMenuTest, ATextFollowsItsSlider) {
  Boot();
  Slider& slider = ui::AddSlider(SceneRoot(), {.min = 0, .max = 5});
  Text& label = ui::AddLabel(SceneRoot(), "");
  label.Object().Add<SliderTextUpdater>(slider);
  slider.SetValue(2.5f);
  Frames();
  EXPECT_EQ(label.GetText(), "2.5");
}

TEST_F(MainMenuTest, EveryLabelOfEveryPageFitsItsBox) {
  LaunchPastTheNotes();
  for (const std::string scene :
       {"MainMenu", "Settings", "GameplaySettings", "GameplaySettings2", "SettingsPresets",
        "VideoSettings", "ThemeSettings", "ProgressSettings", "SyncSettings", "LNFHowToPlay",
        "LNFRulesInfo", "LNFTipsInfo", "LNFToolsInfo", "LNFPrivacy"}) {
    ScreenshotEveryWay(scene, [&] {
      Open(scene);
      for (const Text* text : FindAll<Text>()) {
        // Texts without a minimum size are left out of the check.
        if (text->Style().minSize > 0) {
          EXPECT_TRUE(text->CurrentLayout().fits) << scene << ": " << text->GetText();
        }
      }
    });
  }
}

}  // namespace
}  // namespace lanternfold
