#include <gmock/gmock.h>

#include <set>

#include "engine/camera.h"
#include "menus/levels/grid/puzzle_preview.h"
#include "menus/navigation/entry_colors.h"
#include "menus/navigation/menu_container.h"
#include "menus/settings/settings_menu_button.h"
#include "menus/settings/theme_thumbnail.h"
#include "progress/level_manager.h"
#include "services/notifications/popup_notification.h"
#include "services/settings_manager.h"
#include "services/theme/theme_manager.h"
#include "support/files.h"
#include "testing/app_test.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;

class SettingsScreensTest : public AppTest {
 protected:
  SettingsScreensTest() { Boot(); }

  static Settings Current() { return *SettingsManager::instance; }

  void CloseNotification() {
    Settle();
    ClickText("Close");
    Settle();
  }
};

TEST_F(SettingsScreensTest, EveryRowCyclesItsOwnSettingAndExplainsIt) {
  std::set<SettingsOption> rows;
  for (const char* scene : {"GameplaySettings", "GameplaySettings2"}) {
    Open(scene);
    for (SettingsMenuButton* row : FindAll<SettingsMenuButton>()) {
      const std::string title(SettingsTitle(row->settingsOption));
      std::set<std::string> values;
      while (values.insert(row->text.GetText()).second) Click(row->Object());
      EXPECT_GE(values.size(), 2u) << title;
      EXPECT_FALSE(values.contains("") || values.contains("CLASSIC")) << title;
      EXPECT_EQ(Current(), Settings{}) << title;

      ClickObject(title + " Help");
      ASSERT_TRUE(Find<PopupNotification>()) << title;
      EXPECT_EQ(Find<PopupNotification>()->titleText->GetText(), title);
      CloseNotification();
      rows.insert(row->settingsOption);
    }
  }
  EXPECT_EQ(rows.size(), 17u);
}

TEST_F(SettingsScreensTest, ARowKeepsItsLightWhileANotificationCoversIt) {
  Open("GameplaySettings");
  const SettingsMenuButton& row = *FindAll<SettingsMenuButton>().front();
  const auto isLit = [&] { return row.text.GetColor() == EntryColors::For(true).ink; };
  MovePointer(row.Object().WorldPosition().XY());
  ASSERT_TRUE(isLit());
  PopupNotification::CreateNotification("Note", "Over the rows.");
  Settle();
  EXPECT_TRUE(isLit());
  ClickText("Close");
  Settle();
  EXPECT_FALSE(isLit()) << "the pointer left it for the button";
}

TEST_F(SettingsScreensTest, RowsPresetsAndThemesAreSavedAtOnce) {
  Open("GameplaySettings");
  ClickText("ALL ERRORS");
  Restart();
  EXPECT_EQ(Current(), Settings{.showMistakes = Settings::ShowMistakes::DuplicatesOnly});

  Open("SettingsPresets");
  ClickText("Web App");
  Restart();
  EXPECT_EQ(Current().eraserPosition, Settings::EraserPosition::UnderNine);
  Open("SettingsPresets");
  ClickText("Default");
  Restart();
  EXPECT_EQ(Current(), Settings{});

  Open("ThemeSettings");
  ClickText("Night Forest");
  Restart();
  Open("ThemeSettings");
  for (const ThemeThumbnail* thumb : FindAll<ThemeThumbnail>()) {
    EXPECT_EQ(thumb->IsActive(), thumb->theme.themeName == "Night Forest");
  }
  EXPECT_FALSE(Find<PuzzlePreview>());
}

TEST_F(SettingsScreensTest, AnEditionWithASampleShowsItUnderTheThemes) {
  Boot(GameID::Aster);
  Open("ThemeSettings");
  ASSERT_TRUE(Find<PuzzlePreview>());
  std::string clues;
  for (int column = 1; column <= 9; ++column) clues += Find<PuzzlePreview>()->TextAt({0, column});
  EXPECT_NE(clues, "");
}

TEST_F(SettingsScreensTest, VideoSettingsDriveTheWindow) {
  platform.resolutions = {{1920, 1080}, {1280, 800}, {1280, 720}, {1920, 1080}};
  Open("VideoSettings");
  const Dropdown& sizes = *Find<MenuContainer>()->resolutionDropdown;
  EXPECT_THAT(sizes.Options(), ElementsAre("1280 x 720", "1280 x 800", "1920 x 1080"));

  ClickText("WINDOW");
  EXPECT_TRUE(platform.fullScreen);
  ClickText("1280 x 720");
  Press(Key::Return);
  ClickText("1280 x 800");
  EXPECT_EQ(Camera::ScreenSize(), (Resolution{1280, 800}));
  EXPECT_TRUE(platform.fullScreen);

  Resize({1920, 1080});
  EXPECT_EQ(sizes.ValueText(), "1920 x 1080");
}

TEST_F(SettingsScreensTest, ProgressActionsTouchOnlyTheSelectedPacks) {
  LevelManager::instance->OnLevelWon("thermo_01", 100);
  LevelManager::instance->OnLevelWon("killer_01", 200);
  Open("ProgressSettings");
  ClickText("Erase Progress");
  Settle();
  EXPECT_TRUE(Shows("No Packs Selected"));
  CloseNotification();

  ClickText("Thermo");
  ClickText("Apply Hollow Stars");
  CloseNotification();
  EXPECT_THAT(LevelManager::instance->hollowStarLevels, ElementsAre("thermo_01"));
  ClickText("Remove Hollow Stars");
  CloseNotification();
  EXPECT_TRUE(LevelManager::instance->hollowStarLevels.empty());

  ClickText("Erase Progress");
  CloseNotification();
  EXPECT_TRUE(LevelManager::instance->IsLevelCompleted("thermo_01"));
  ClickText("Erase Progress");
  Settle();
  ClickText("Yes, erase my progress.");
  Settle();
  EXPECT_TRUE(Shows("Progress has been reset"));
  Restart();
  EXPECT_FALSE(LevelManager::instance->IsLevelCompleted("thermo_01"));
  EXPECT_EQ(LevelManager::instance->GetCompletionTime("killer_01"), 200);
}

TEST_F(SettingsScreensTest, ErasingAPackErasesItsCloudRecordsAndKeepsItsNeighbours) {
  const std::string cloud = platform.dataFolder + "/cloud";
  const std::string groupKey = cloud + "/completed_levels_start.txt";
  const std::string recentKey = cloud + "/recently_played_level_save.txt";
  ASSERT_TRUE(CreateFolders(cloud));
  LevelManager::instance->OnLevelWon("first_steps_01", 100);
  Open("ProgressSettings");
  ClickText("First Steps");
  ClickText("Erase Progress");
  Settle();
  // Another device has just won a level of the same group and begun one of the pack's levels.
  ASSERT_TRUE(WriteFileAtomically(groupKey, "first_steps_01:100,six_by_six_01:40"));
  ASSERT_TRUE(WriteFileAtomically(recentKey, "levelName:first_steps_02\ntimestamp:999999999"));
  ClickText("Yes, erase my progress.");
  Settle();
  EXPECT_EQ(ReadWholeFile(groupKey), "six_by_six_01:40");
  EXPECT_EQ(ReadWholeFile(recentKey), "");

  SetPaused(true);
  SetPaused(false);
  Restart();
  Advance(3);
  EXPECT_FALSE(LevelManager::instance->IsLevelCompleted("first_steps_01"));
  EXPECT_EQ(LevelManager::instance->GetCompletionTime("six_by_six_01"), 40);
  EXPECT_FALSE(LevelManager::instance->DoesLevelHaveSaveFile("first_steps_02"));
}

}  // namespace
}  // namespace lanternfold
