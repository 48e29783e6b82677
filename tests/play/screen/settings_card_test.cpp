/*
 * Opens the settings card over a puzzle and checks how its rows appear, what a click on an option
 * changes, and that play stands still until the card is gone. OpenCard() comes before the row
 * helpers, which dereference what they find.
 */
#include "play/screen/settings_card/setting_rows.h"
#include "play/screen/settings_card/settings_container.h"
#include "testing/puzzle_test.h"

namespace lanternfold {
namespace {

class SettingsCardTest : public PuzzleTest {
 protected:
  void OpenCard() {
    OpenPuzzle();
    // The puzzle must be open first, as the card is put into its scene.
    Instantiate<SettingsContainer>(SettingsContainer::Build).LoadGameplaySettings();
    Frames();
  }

  template <class Row>
  static SceneObject& Option(int id) {
    // Ids count from 1, and at() throws for one that the row lacks.
    return Find<Row>()->Object().template GetAllInChildren<SettingOption>().at(id - 1)->Object();
  }

  template <class Row>
  static bool IsHighlighted(int id) {
    const auto* highlight = Find<Row>()->Object().template GetInChildren<SettingOptionHighlight>();
    return highlight->Object().Position() == Option<Row>(id).Position();
  }
};

TEST_F(SettingsCardTest, RowsFadeInOneAfterTheOther) {
  OpenCard();
  // The rows are staggered: after 0.55 seconds the Timer row is in, while Show Mistakes needs
  // until 0.7.
  Advance(0.55);
  EXPECT_TRUE(Shows("Gameplay Settings") && Shows("Timer"));
  EXPECT_FALSE(Shows("Show Mistakes"));
  Advance(0.15);
  EXPECT_TRUE(Shows("Show Mistakes"));
}

TEST_F(SettingsCardTest, AnOptionChangesItsSettingAndTheBoardAtOnce) {
  using Priority = SettingsManager::RemoveNotePriority;
  // Chosen before the card opens, so the highlight starts on option 3 and the click on option 1
  // has to move it.
  SettingsManager::instance->removeNotePriority = Priority::RemoveNoteAlways;
  OpenCard();
  // Waits until the rows have faded in, so that the clicks below land.
  Advance(2.2);
  Screenshot("settings-card");
  EXPECT_TRUE(IsHighlighted<SOC_RemoveNotePriority>(3));
  Click(Option<SOC_RemoveNotePriority>(1));
  Advance(0.3);
  EXPECT_EQ(SettingsManager::instance->removeNotePriority, Priority::FillCellAlways);
  EXPECT_TRUE(IsHighlighted<SOC_RemoveNotePriority>(1));

  // The clock goes out in the frame of the click.
  const std::string time = Manager().GetElapsedTimeString();
  EXPECT_TRUE(Shows(time));
  Click(Option<SOC_Timer>(2));
  EXPECT_FALSE(Shows(time));

  // A wrong digit for this cell, so the two clicks can switch its error mark on and off.
  CellAt(1, 1).SetValue(2);
  Click(Option<SOC_ShowMistakes>(1));
  EXPECT_TRUE(CellAt(1, 1).IsError());
  Click(Option<SOC_ShowMistakes>(3));
  EXPECT_FALSE(CellAt(1, 1).IsError());
}

TEST_F(SettingsCardTest, PlayIsPausedUntilTheCardHasShrunkAway) {
  OpenCard();
  const float stoppedAt = Manager().GetElapsedTime();
  Find<SettingsContainer>()->SetWidth(7);
  Find<SettingsContainer>()->SetHeight(5);
  Advance(0.5);
  EXPECT_EQ(Find<SettingsContainer>()->Object().Size(), (Vec2{7, 5}));
  Press(Key::T);
  EXPECT_LE(Find<SettingsContainer>()->TargetSize().x, 4);

  Press(Key::Escape);
  Advance(0.2);
  // The card is still shrinking, so this second press must neither resume play early nor leave the
  // puzzle, as the checks below confirm.
  Press(Key::Escape);
  EXPECT_TRUE(Manager().IsPaused());
  EXPECT_EQ(Manager().GetElapsedTime(), stoppedAt);

  Advance(0.2);
  EXPECT_EQ(Find<SettingsContainer>(), nullptr);
  EXPECT_FALSE(Manager().IsPaused());
  EXPECT_EQ(CurrentSceneName(), "Puzzle");
}

}  // namespace
}  // namespace lanternfold
