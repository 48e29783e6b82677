/*
 * Follows notifications from the queue to the one panel on screen and away again. Records wait in
 * the manager and take the screen in turn, as each panel closes. The tests read the visible title
 * after settling, since panels come and go over time.
 */
#include "services/notifications/notification_manager.h"
#include "services/notifications/popup_notification.h"
#include "testing/app_test.h"

namespace lanternfold {
namespace {

class NotificationTest : public AppTest {
 protected:
  NotificationTest() { Boot(); }

  static NotificationManager& Manager() { return *NotificationManager::instance; }

  // Settles first, then checks that at most one panel exists. No panel gives an empty title.
  std::string TitleShown() {
    Settle();
    const auto panels = FindAll<PopupNotification>();
    EXPECT_LE(panels.size(), 1u);
    return panels.empty() ? "" : panels.front()->titleText->GetText();
  }
};

TEST_F(NotificationTest, PanelsTakeTurnsAndADoubleCloseCountsOnce) {
  PopupNotification::CreateNotification("Direct", "Past the queue.");
  Manager().QueueNotification("First", "Plain.");
  Manager().QueueNotification("Second", std::string(900, 'x'), "", {}, /*scrolling=*/true);
  for (const char* title : {"Direct", "First", "Second"}) {
    EXPECT_EQ(TitleShown(), title);
    ClickText("Close");
    // The click has already closed this panel, so the extra close must not use up the next record.
    Manager().CloseNotification();
  }
  EXPECT_EQ(TitleShown(), "");
}

TEST_F(NotificationTest, AnActionRunsOnceAndMayQueueItsResult) {
  int runs = 0;
  Manager().QueueNotification("Erase Progress", "Are you <b>sure</b>? This cannot be undone.",
                              "Yes", [&] {
                                ++runs;
                                Manager().CloseNotification();
                                Manager().QueueNotification("Done", "Erased.");
                              });
  Settle();
  Screenshot("notification");
  ClickText("Yes");
  // No time passes between the clicks, so the second can still meet the closing panel, and the
  // action must not run again.
  ClickText("Yes");
  EXPECT_EQ(TitleShown(), "Done");
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(FindText("Yes"));
}

TEST_F(NotificationTest, ARecordOutlivesItsSceneUnlessItCarriesAnAction) {
  Manager().QueueNotification("Confirm", "", "Yes", [] {});
  Manager().QueueNotification("Plain", "");
  // Opening a scene drops Confirm, which has an action, while Plain keeps its place ahead of
  // Later.
  Open([](SceneObject&) {});
  Manager().QueueNotification("Later", "");
  EXPECT_EQ(TitleShown(), "Plain");
}

}  // namespace
}  // namespace lanternfold
