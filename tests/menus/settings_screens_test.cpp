/*
 * Opens the settings screens, clicks their rows and buttons, and compares the settings, theme,
 * window and progress that result. kRuledRows states what each gameplay row has to say and do, and
 * one test walks the screens against it. Restart, used without leaving a screen first, tells
 * whether a change was saved at the click. Progress tests go through LevelManager, and the last
 * one also writes and reads cloud files directly.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string_view>
#include <vector>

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
#include "support/text.h"
#include "testing/app_test.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;

class SettingsScreensTest : public AppTest {
 protected:
  SettingsScreensTest() { Boot(); }

  static Settings Current() { return *SettingsManager::instance; }

  // Settles first so that the notification is in place to be clicked, and afterwards so that it no
  // longer covers the rows.
  void CloseNotification() {
    Settle();
    ClickText("Close");
    Settle();
  }
};

// What the rules of the game say of each row of the two gameplay screens: the setting it steps,
// the texts of that setting's values in their order, and the help under its question mark.
struct RuledRow {
  std::string_view caption;  // The help's title too.
  int (*value)(const Settings&);
  std::vector<std::string_view> texts;
  std::string_view help;
};

// Reads one setting as an int, whatever its own type. Each member gives a separate function, but
// with one common signature, which lets RuledRow hold it as a plain function pointer.
template <auto kField>
int ValueOf(const Settings& settings) {
  return static_cast<int>(settings.*kField);
}

// The position of a text is the value it stands for: "OFF" at index 1 of Display Timer is value 1,
// so the texts have to follow the order of the setting's values. A row added to either screen
// needs an entry here with the same caption, and an entry without a row fails the count of
// captions.
const RuledRow kRuledRows[] = {
    {"Display Timer",
     ValueOf<&Settings::timer>,
     {"ON", "OFF"},
     "Turn the timer <b>on</b> or <b>off</b>."},
    {"Highlight Restricted Cells",
     ValueOf<&Settings::highlightArea>,
     {"always", "single selection only", "OFF"},
     "<b>Always</b>: when selecting one or more cells, highlight all cells seen by the selected "
     "cell(s).\n\n<b>Single Selection Only</b>: restricted cells are highlighted only when one "
     "cell is selected.\n\n<b>Off</b>: restricted cells are not highlighted."},
    {"Highlight Matching Numbers",
     ValueOf<&Settings::highlightNumber>,
     {"filled cells and notes", "filled cells only", "OFF"},
     "<b>Filled Cells and Notes</b>: when a filled in cell is selected, highlight all cells with "
     "the same number entered or as a note.\n\n<b>Filled Cells Only</b>: when a filled in cell is "
     "selected, highlight only the cells with the same number entered.\n\n<b>Off</b>: matching "
     "cells are not highlighted."},
    {"Cell Selection While Dragging",
     ValueOf<&Settings::draggingSelection>,
     {"select multiple cells", "select first cell only", "select last cell only"},
     "While dragging across multiple cells, choose whether to <b>select multiple cells</b>, "
     "<b>select only the first cell</b> or <b>select only the last cell</b>."},
    {"Number Entry With Noted Cells",
     ValueOf<&Settings::removeNotePriority>,
     {"remove the note", "fill cell if last note", "fill cell"},
     "When entering a number in a cell containing one or more notes:\n\n<b>Fill Cell</b>: apply "
     "the number to the cell.\n\n<b>Remove the Note</b>: remove the number as a note from the "
     "cell.\n\n<b>Fill Cell If Last Note</b>: apply the number to the cell if there is only one "
     "remaining note in the cell, otherwise remove the note."},
    {"Auto Remove Restricted Notes",
     ValueOf<&Settings::removeRestrictedNotes>,
     {"ON", "OFF"},
     "When on, placing a number will remove that number as a note in all cells that it sees."},
    {"Highlight Errors",
     ValueOf<&Settings::showMistakes>,
     {"all errors", "duplicates only", "off"},
     "<b>All Errors</b>: filling in a cell incorrectly will highlight the cell.\n\n<b>Duplicated "
     "Only</b>: entering a number in a row/column/box that already contains that number will "
     "highlight the cell.\n\n<b>Off</b>: errors are not highlighted."},
    {"Display X In Cell",
     ValueOf<&Settings::displayX>,
     {"always", "noted and empty cells only", "empty cells only"},
     "When marking a cell with an X, choose whether to display it <b>always</b>, <b>only when the "
     "cell is empty</b>, or <b>when the cell either contains notes or is empty</b>."},
    {"Default Multi-Cell Entry",
     ValueOf<&Settings::defaultNoteType>,
     {"corner", "center", "full number"},
     "When multiple cells are selected with the \"Full Number\" tool active, numbers will be "
     "entered as <b>corner</b> notes, <b>center</b> notes or <b>full numbers</b>.\n\n<b>Note</b>: "
     "only applies to the Selection Control Mode"},
    {"Notes Size",
     ValueOf<&Settings::notesSize>,
     {"standard", "large"},
     "Choose between <b>standard</b> and <b>large</b> font sizes for notes."},
    {"Control Mode",
     ValueOf<&Settings::controlMode>,
     {"classic", "selection", "tool"},
     "<b>Selection</b>: Select one or more cells and then click on a number, color or tool to "
     "apply it to those cells.\n\n<b>Tool</b>: Select a number, color or tool and then click on a "
     "cell to apply it to that cell."},
    {"Double Notation",
     ValueOf<&Settings::doubleNoteNotation>,
     {"double notation", "single notation"},
     "<b>Double Notation</b>: enables both corner and center notes at the same time.\n\n<b>Single "
     "Notation</b>: each cell can have either corner or center notes but not both."},
    {"Puzzle Layout",
     ValueOf<&Settings::puzzleLayout>,
     {"number pad", "traditional"},
     "<b>Number Pad</b>: Numbers are laid out in 3 rows of 3 with tools on the left and right of "
     "the numbers.\n\n<b>Traditional</b>: Numbers are all on one row with tools on a second row."},
    {"Eraser Position In Numpad Mode",
     ValueOf<&Settings::eraserPosition>,
     {"bottom left", "under nine"},
     "\"Number Pad\" layout only. Choose whether the eraser button should be in the <b>bottom "
     "left</b> position or <b>under the nine</b> digit."},
    {"Eraser Tap & Hold Functions",
     ValueOf<&Settings::eraserTap>,
     {"tap (partial), hold (full)", "tap (full), hold (partial)"},
     "Choose between tapping to partially clear selected cells and holding the eraser to fully "
     "clear the selected cells, or tapping to fully clear and holding to partially clear.\n\n"
     "Partially erasing will first erase any entries in your currently selected entry mode. If "
     "none are found, it will erase full numbers, notes and then highlights in that order."},
    {"Flip Number Pad Layout",
     ValueOf<&Settings::invertNumberPadLayout>,
     {"normal", "flipped"},
     "\"Number Pad\" layout only. Toggle to flip the number button layout."},
    {"Flip Traditional Layout",
     ValueOf<&Settings::invertTraditionalLayout>,
     {"normal", "flipped"},
     "\"Traditional\" layout only. <b>Flipped</b> has the number buttons on the top row and tool "
     "buttons on the bottom row."},
};

TEST_F(SettingsScreensTest, EveryRowCyclesItsOwnSettingAndExplainsIt) {
  std::set<std::string> captions;
  for (const char* scene : {"GameplaySettings", "GameplaySettings2"}) {
    Open(scene);
    for (SettingsMenuButton* row : FindAll<SettingsMenuButton>()) {
      const SceneObject& line = *row->Object().Parent();
      const std::string caption = line.Children().front()->Get<Text>()->GetText();
      SCOPED_TRACE(caption);
      const auto ruled = std::ranges::find(kRuledRows, caption, &RuledRow::caption);
      ASSERT_NE(ruled, std::end(kRuledRows));
      captions.insert(caption);

      // Classic is only ever left.
      const auto count = static_cast<int>(ruled->texts.size());
      // Control Mode runs between values 1 and 2 and takes two clicks to come round; Highlight
      // Errors takes three, from 0 to 1, 2 and back to 0. The default of Control Mode cannot be 0,
      // or the cycle would not end where it began.
      const int firstOfCycle = caption == "Control Mode" ? 1 : 0;
      int value = ruled->value(Current());
      for (int step = firstOfCycle; step < count; ++step) {
        value = value + 1 < count ? value + 1 : firstOfCycle;
        Click(row->Object());
        EXPECT_EQ(ruled->value(Current()), value);
        EXPECT_EQ(row->text.GetText(), ToUpper(ruled->texts[value]));
      }
      EXPECT_EQ(Current(), Settings{}) << "a whole cycle comes back, and touches nothing else";

      Click(line.GetAllInChildren<SettingsMenuButtonQuestion>().front()->Object());
      ASSERT_TRUE(Find<PopupNotification>());
      EXPECT_EQ(Find<PopupNotification>()->titleText->GetText(), ruled->caption);
      EXPECT_EQ(Find<PopupNotification>()->text->GetText(), ruled->help);
      CloseNotification();
    }
  }
  EXPECT_EQ(captions.size(), std::size(kRuledRows));
}

TEST_F(SettingsScreensTest, ARowKeepsItsLightWhileANotificationCoversIt) {
  Open("GameplaySettings");
  const SettingsMenuButton& row = *FindAll<SettingsMenuButton>().front();
  // Compares with the ink of a selected entry, so the text colour stands for the light of the row.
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
  // One click moves the row from its first value to its second. Comparing the whole of Settings
  // also shows that the rest kept its default.
  EXPECT_EQ(Current(), Settings{.showMistakes = Settings::ShowMistakes::DuplicatesOnly});

  Open("SettingsPresets");
  ClickText("Web App");
  Restart();
  // The eraser position serves as the sign that the preset was applied; the Default preset then
  // has to undo it.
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
  // The edition that Boot starts without an argument has no sample puzzle.
  EXPECT_FALSE(Find<PuzzlePreview>());
}

TEST_F(SettingsScreensTest, AnEditionWithASampleShowsItUnderTheThemes) {
  Boot(GameID::Aster);
  Open("ThemeSettings");
  ASSERT_TRUE(Find<PuzzlePreview>());
  std::string clues;
  // Row 0 lies above the board and holds the clues of the columns. Joining the nine texts is
  // enough to tell that at least one is there.
  for (int column = 1; column <= 9; ++column) clues += Find<PuzzlePreview>()->TextAt({0, column});
  EXPECT_NE(clues, "");
}

TEST_F(SettingsScreensTest, VideoSettingsDriveTheWindow) {
  platform.resolutions = {{1920, 1080}, {1280, 800}, {1280, 720}, {1920, 1080}};
  Open("VideoSettings");
  const Dropdown& sizes = *Find<MenuContainer>()->resolutionDropdown;
  // The platform's list is unsorted and names one size twice; the dropdown sorts by width, then
  // height, and keeps a size once.
  EXPECT_THAT(sizes.Options(), ElementsAre("1280 x 720", "1280 x 800", "1920 x 1080"));

  ClickText("WINDOW");
  EXPECT_TRUE(platform.fullScreen);
  ClickText("1280 x 720");
  Press(Key::Return);
  ClickText("1280 x 800");
  EXPECT_EQ(Camera::ScreenSize(), (Resolution{1280, 800}));
  // Neither the Return key nor the new size may have switched the window mode back.
  EXPECT_TRUE(platform.fullScreen);

  Resize({1920, 1080});
  // The size was changed from outside the menu, and the open dropdown has to follow.
  EXPECT_EQ(sizes.ValueText(), "1920 x 1080");
}

TEST_F(SettingsScreensTest, ProgressActionsTouchOnlyTheSelectedPacks) {
  // One win in each of two packs; the killer win is the control that has to survive the erasing.
  LevelManager::instance->OnLevelWon("thermo_01", 100);
  LevelManager::instance->OnLevelWon("killer_01", 200);
  Open("ProgressSettings");
  // Nothing is selected yet, so the button answers with a notice instead of asking for
  // confirmation.
  ClickText("Erase Progress");
  Settle();
  EXPECT_TRUE(Shows("No Packs Selected"));
  CloseNotification();

  // The selection stays in force for the following clicks, hollow stars and erasing alike.
  ClickText("Thermo");
  ClickText("Apply Hollow Stars");
  CloseNotification();
  EXPECT_THAT(LevelManager::instance->HollowStarLevels(), ElementsAre("thermo_01"));
  ClickText("Remove Hollow Stars");
  CloseNotification();
  EXPECT_TRUE(LevelManager::instance->HollowStarLevels().empty());

  ClickText("Erase Progress");
  // Closing the question counts as a no, so the win is still there and erasing has to be asked for
  // again.
  CloseNotification();
  EXPECT_TRUE(LevelManager::instance->IsLevelCompleted("thermo_01"));
  ClickText("Erase Progress");
  Settle();
  ClickText("Yes, erase my progress.");
  Settle();
  EXPECT_TRUE(Shows("Progress has been reset"));
  // After a restart the progress is read from storage, so this tells an erased record from one
  // merely dropped from memory.
  Restart();
  EXPECT_FALSE(LevelManager::instance->IsLevelCompleted("thermo_01"));
  EXPECT_EQ(LevelManager::instance->GetCompletionTime("killer_01"), 200);
}

TEST_F(SettingsScreensTest, ErasingAPackErasesItsCloudRecordsAndKeepsItsNeighbours) {
  const std::string cloud = platform.dataFolder + "/cloud";
  // One cloud file holds the wins of several packs as level:seconds pairs with commas between
  // them, so erasing a pack has to cut out its own pairs rather than delete the file.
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
  // The recently played save names a level of the erased pack, so the file is emptied.
  EXPECT_EQ(ReadWholeFile(recentKey), "");

  SetPaused(true);
  SetPaused(false);
  Restart();
  // Pausing, resuming, restarting and waiting give the cloud several chances to be read again, and
  // none may bring the erased pack back.
  Advance(3);
  EXPECT_FALSE(LevelManager::instance->IsLevelCompleted("first_steps_01"));
  // The neighbour's win arrives from the cloud, which shows that a sync did take place.
  EXPECT_EQ(LevelManager::instance->GetCompletionTime("six_by_six_01"), 40);
  EXPECT_FALSE(LevelManager::instance->DoesLevelHaveSaveFile("first_steps_02"));
}

}  // namespace
}  // namespace lanternfold
