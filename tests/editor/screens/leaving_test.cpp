/*
 * Checks that unsaved edits are not lost silently, whichever way the author leaves the level: back
 * arrow, Escape, closing the window, opening another level, clearing, or the end of the program.
 * The tests put a 4 into the corner of a blank saved level, leave, answer the question if there is
 * one, and compare the page with what the project holds. Where nobody can be asked, the edit is
 * kept as a level with “(unsaved)” in its name, and a notice at the next start tells where to find
 * it.
 */
#include "editor/screens/kept_edits.h"
#include "editor/screens/projects/pe_project_selector.h"
#include "editor/workspace/project.h"
#include "editor/workspace/workspace.h"
#include "engine/scene/scene.h"
#include "engine/stage.h"
#include "model/editor/pe_puzzle_editor.h"
#include "services/notifications/popup_notification.h"
#include "testing/editor_test.h"

namespace lanternfold {
namespace {

class LeavingTest : public EditorTest {
 protected:
  // The editor, freshly opened on a blank level, with a 4 put in its corner.
  void EditWithoutSaving() {
    // Saving the blank grid first wipes what an earlier case wrote, so SavedCorner gives 0 until
    // the 4 itself is saved. It must come before Open, which loads the level.
    Project::Current().SaveLevel("temp", {}, "");
    Open("EditorPuzzleEditor");
    Tap("4", {{1, 1}});
  }

  // Reads the level from the project and not from the page, to tell a saved 4 from one that is
  // merely shown.
  static int SavedCorner() { return Project::Current().GetPuzzleGrid("temp")->cells[{1, 1}]; }
  bool IsAsking() const { return Shows("not saved yet"); }
  void CloseWindow() {
    // A request can be answered by a question instead of an end, so callers check HasQuit or
    // IsAsking afterwards.
    GetStage().RequestClose();
    Settle();
  }
};

TEST_F(LeavingTest, TheBackArrowAsksBeforeUnsavedChangesAreLost) {
  const struct {
    const char* choice;
    const char* scene;
    int savedCorner;
  } cases[] = {{"Stay", "EditorPuzzleEditor", 0},
               {"Leave without saving", "EditorMainMenu", 0},
               {"Save", "EditorMainMenu", 4}};
  for (const auto& [choice, scene, savedCorner] : cases) {
    EditWithoutSaving();
    ClickObject("Back");
    Settle();
    ASSERT_TRUE(IsAsking()) << choice;
    EXPECT_EQ(CurrentSceneName(), "EditorPuzzleEditor");
    Go(choice);
    EXPECT_EQ(CurrentSceneName(), scene) << choice;
    EXPECT_EQ(SavedCorner(), savedCorner) << choice;
    EXPECT_FALSE(IsAsking()) << choice;
    if (CurrentSceneName() == "EditorPuzzleEditor") {
      // Index 0 is the same cell as row 1, column 1, where the 4 was tapped.
      EXPECT_EQ(Editor().puzzle.cells[0], 4) << "staying keeps the edit";
    }
  }
  ScreenshotEveryWay("editor-unsaved-question", [this] {
    EditWithoutSaving();
    ClickObject("Back");
    Settle();
  });
}

TEST_F(LeavingTest, WithNothingToLoseTheBackArrowLeavesAtOnce) {
  // The last two cases change something and undo it by hand. They must count as unchanged, so what
  // matters is whether the page differs from the saved level, not whether it was touched.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"untouched", [] {}},
      {"saved",
       [this] {
         Tap("4", {{1, 1}});
         ClickText("Save");
       }},
      {"put back by hand",
       [this] {
         Tap("4", {{1, 1}});
         ClickObject("No Digit");
         // The empty label chooses no new tool, so the tap uses “No Digit” and clears the 4.
         Tap("", {{1, 1}});
       }},
      {"style chosen and put back", [this] {
         Pick(*Editor().gameStyleDropdown, "killer");
         Pick(*Editor().gameStyleDropdown, "classic");
       }}};
  for (const auto& [what, change] : cases) {
    Project::Current().SaveLevel("temp", {}, "");
    Open("EditorPuzzleEditor");
    change();
    GoBack();
    EXPECT_EQ(CurrentSceneName(), "EditorMainMenu") << what;
  }
}

TEST_F(LeavingTest, ASaveThatFailsKeepsTheAuthorOnThePageWithTheReason) {
  EditWithoutSaving();
  // A slash makes the name unusable, so Save fails. The page must then stay open, or the edit
  // would be lost along with the reason.
  Fill(*Editor().levelNameField, "a/b");
  ClickObject("Back");
  Settle();
  Go("Save");
  EXPECT_EQ(CurrentSceneName(), "EditorPuzzleEditor");
  EXPECT_TRUE(Shows("That name cannot be used"));
  EXPECT_EQ(SavedCorner(), 0);
}

TEST_F(LeavingTest, ASaveThatAsksToReplaceAnotherLevelLeavesOnceItIsWritten) {
  Project::Current().SaveLevel("other", {}, "");
  EditWithoutSaving();
  Fill(*Editor().levelNameField, "other");
  ClickObject("Back");
  Settle();
  Go("Save");
  // Saving over another level raises a second question. The wish to leave has to outlast it: the
  // page stays until Replace is chosen, then closes without another click on the back arrow.
  ASSERT_TRUE(Shows("Replace a puzzle?"));
  EXPECT_EQ(CurrentSceneName(), "EditorPuzzleEditor");
  Go("Replace");
  EXPECT_EQ(CurrentSceneName(), "EditorMainMenu");
  EXPECT_EQ(Project::Current().GetPuzzleGrid("other")->cells[0], 4);
}

TEST_F(LeavingTest, EscapeLeavesEveryEditorPageAsTheBackArrowDoes) {
  for (const char* page : {"EditorPuzzleHints", "EditorPuzzleGenerator", "EditorPuzzleAnalyzer",
                           "EditorPuzzleEditor"}) {
    Open(page);
    Press(Key::Escape);
    Settle();
    EXPECT_EQ(CurrentSceneName(), "EditorMainMenu") << page;
  }

  EditWithoutSaving();
  Press(Key::Escape);
  Settle();
  ASSERT_TRUE(IsAsking());
  // The first Escape raised the question and this one answers it. The third, below, must raise it
  // again, because staying has not saved anything.
  Press(Key::Escape);
  Settle();
  EXPECT_FALSE(IsAsking()) << "Escape answers the question as Stay";
  EXPECT_EQ(CurrentSceneName(), "EditorPuzzleEditor");
  EXPECT_EQ(Editor().puzzle.cells[0], 4);
  Press(Key::Escape);
  Settle();
  Go("Leave without saving");
  EXPECT_EQ(CurrentSceneName(), "EditorMainMenu");
}

TEST_F(LeavingTest, EscapeClosesAnOpenListAndNothingElse) {
  // Run with and without an edit: with one, an Escape that reached the page behind the list would
  // raise the question.
  for (const bool edited : {false, true}) {
    edited ? EditWithoutSaving() : Open("EditorPuzzleEditor");
    for (Dropdown* list : {Editor().levelLoadDropdown, Editor().gameStyleDropdown}) {
      Click(list->Object());
      Frames();
      ASSERT_TRUE(list->IsOpen());
      Press(Key::Escape);
      Settle();
      ASSERT_EQ(CurrentSceneName(), "EditorPuzzleEditor") << edited;
      EXPECT_FALSE(list->IsOpen()) << edited;
      EXPECT_FALSE(IsAsking()) << edited;
    }
  }
}

TEST_F(LeavingTest, ClosingTheWindowAsksAsTheBackArrowDoes) {
  const struct {
    const char* choice;
    bool quits;
    int savedCorner;
  } cases[] = {{"Leave without saving", true, 0}, {"Save", true, 4}, {"Stay", false, 0}};
  for (const auto& [choice, quits, savedCorner] : cases) {
    // An earlier case may have ended the program, so each one begins with a fresh start.
    Restart();
    EditWithoutSaving();
    CloseWindow();
    ASSERT_TRUE(IsAsking()) << choice;
    // A second request while the question is open must neither end the program nor put another
    // question on top.
    CloseWindow();
    EXPECT_FALSE(GetStage().HasQuit()) << "closing again while asked: " << choice;
    EXPECT_EQ(FindAll<PopupNotification>().size(), 1u) << choice;
    Go(choice);
    EXPECT_EQ(GetStage().HasQuit(), quits) << choice;
    EXPECT_EQ(SavedCorner(), savedCorner) << choice;
    if (quits) {
      // Both answers that quit settle what happens to the edit, so no “(unsaved)” level may appear
      // beside temp.
      EXPECT_EQ(Project::Current().ListLevels(), std::vector<std::string>{"temp"})
          << "an answer keeps no copy: " << choice;
    }
  }

  Restart();
  Project::Current().SaveLevel("temp", {}, "");
  Open("EditorPuzzleEditor");
  CloseWindow();
  EXPECT_TRUE(GetStage().HasQuit()) << "with nothing to lose";
}

TEST_F(LeavingTest, AnotherLevelOrClearAllAsksBeforeUnsavedChangesAreLost) {
  Project::Current().SaveLevel("other", {}, "");
  const struct {
    const char* action;
    std::function<void()> act;
    const char* levelAfter;
  } actions[] = {{"open", [this] { Pick(*Editor().levelLoadDropdown, "other"); }, "other"},
                 {"clear", [this] { ClickText("Clear all"); }, "temp"}};
  for (const auto& [action, act, levelAfter] : actions) {
    const struct {
      const char* choice;
      bool changes;
      int savedCorner;
    } cases[] = {{"Stay", false, 0}, {"Leave without saving", true, 0}, {"Save", true, 4}};
    for (const auto& [choice, changes, savedCorner] : cases) {
      EditWithoutSaving();
      act();
      Settle();
      ASSERT_TRUE(IsAsking()) << action << ", " << choice;
      // Choosing from the list does not change the name it shows until the other level is really
      // open.
      EXPECT_EQ(Editor().levelLoadDropdown->ValueText(), "temp") << "until it is open";
      Go(choice);
      const std::string where = std::string(action) + ", " + choice;
      // Both actions end in an empty grid, since “other” was saved blank. Under Save the page is
      // therefore empty while temp holds the 4.
      EXPECT_EQ(Editor().puzzle.cells[0], changes ? 0 : 4) << where;
      EXPECT_EQ(PE_PuzzleManager::LEVEL_NAME, changes ? levelAfter : "temp") << where;
      EXPECT_EQ(Editor().levelLoadDropdown->ValueText(), PE_PuzzleManager::LEVEL_NAME) << where;
      EXPECT_EQ(SavedCorner(), savedCorner) << where;
      EXPECT_FALSE(IsAsking()) << where;
      // The name is static and decides which level the editor opens. Left at “other”, it would
      // make the next round edit that level instead of temp.
      PE_PuzzleManager::LEVEL_NAME = "temp";
    }
  }
  ScreenshotEveryWay("editor-unsaved-question-on-open", [this] {
    EditWithoutSaving();
    Pick(*Editor().levelLoadDropdown, "other");
    Settle();
  });
}

// As on SIGTERM, where there is nobody to ask.
TEST_F(LeavingTest, EndingTheEditorKeepsUnsavedChangesAsALevelOfTheirOwn) {
  const auto cornerOf = [](const char* level) {
    return Project::Current().GetPuzzleGrid(level)->cells[{1, 1}];
  };
  EditWithoutSaving();
  QuitApplication();
  Frames();
  ASSERT_TRUE(GetStage().HasQuit());
  // The copy is looked for after a restart, so it must have reached the project and not just
  // memory. The level temp itself keeps its old content.
  Restart();
  EXPECT_EQ(cornerOf("temp (unsaved)"), 4);
  EXPECT_EQ(SavedCorner(), 0);

  Settle();
  EXPECT_TRUE(Shows("In “default”, the project open now: “temp (unsaved)”."));
  Go("Close");
  Go("Edit Level");
  EXPECT_TRUE(Shows("kept as “temp (unsaved)”: choose it in “Open a level”"));
  ScreenshotEveryWay("editor-kept-edits", [this] { Open("EditorPuzzleEditor"); });
  Tap("5", {{1, 1}});
  // Restarting with a change on the page keeps it too: the 5 goes into “temp (unsaved 2)” because
  // the first name is taken by the 4.
  Restart();
  EXPECT_EQ(cornerOf("temp (unsaved)"), 4) << "a later copy replaces none";
  EXPECT_EQ(cornerOf("temp (unsaved 2)"), 5);
  Settle();
  Go("Close");
  Go("Edit Level");
  EXPECT_TRUE(Shows("kept as “temp (unsaved 2)” and 1 more"));

  // Opening a kept level takes it off the notice, which afterwards names just the other one.
  Pick(*Editor().levelLoadDropdown, "temp (unsaved)");
  EXPECT_EQ(Editor().puzzle.cells[0], 4);
  Pick(*Editor().levelLoadDropdown, "temp");
  EXPECT_TRUE(Shows("kept as “temp (unsaved 2)”")) << "also when the level is opened";
  Restart();
  // The three are temp and its two copies.
  EXPECT_EQ(Project::Current().ListLevels().size(), 3u) << "nothing is kept without changes";
}

// The editor starts in the first project, and says where changes kept in another one are.
TEST_F(LeavingTest, TheStartNamesTheProjectsThatHoldKeptChanges) {
  EXPECT_FALSE(Shows(KeptEditsNotice::kTitle)) << "with nothing kept";
  for (const char* project : {"Alpha", "Beta"}) {
    Workspace::Current().CreateProject(project);
    PE_PuzzleEditor::PROJECT_NAME = project;
    Project::Current().SaveLevel("glow", {}, "");
    PE_PuzzleManager::LEVEL_NAME = "glow";
    // This saves a blank temp but opens glow, the level named just above, so the 4 goes into glow
    // and the copy bears its name.
    EditWithoutSaving();
    // Alpha already has a level by the first copy's name, so its edit is kept as “glow (unsaved
    // 2)” while Beta's gets “glow (unsaved)”. The string_view makes this a comparison of text and
    // not of pointers.
    if (project == std::string_view("Alpha"))
      Project::Current().SaveLevel("glow (unsaved)", {}, "");
    QuitApplication();
    Frames();
    ASSERT_TRUE(GetStage().HasQuit());
    Restart();
  }
  // The new start is in neither of the two projects, so the notice has to search the others as
  // well.
  ASSERT_EQ(PE_PuzzleEditor::PROJECT_NAME, "default");
  Settle();
  EXPECT_TRUE(Shows("In project “Alpha”: “glow (unsaved)” and “glow (unsaved 2)”."));
  EXPECT_TRUE(Shows("In project “Beta”: “glow (unsaved)”."));
  EXPECT_TRUE(Shows("choose its project in Change Project, then the level in Edit Level"));
  ScreenshotEveryWay("editor-kept-in-other-projects", [this] {
    // The notice appears once a run, so the flag is cleared each time the steps for a picture are
    // repeated.
    KeptEditsNotice::wasShown = false;
    Open("EditorMainMenu");
    Settle();
  });
  Go("Close");
  Go("Change Project");
  GoBack();
  EXPECT_FALSE(Shows(KeptEditsNotice::kTitle)) << "once a run";

  Go("Change Project");
  Pick(*Find<PE_ProjectSelector>()->projectDropdown, "Beta");
  Go("Open");
  Go("Edit Level");
  Pick(*Editor().levelLoadDropdown, "glow (unsaved)");
  // Following the notice's own directions must lead to the edit that was kept.
  EXPECT_EQ(Editor().puzzle.cells[0], 4);
}

}  // namespace
}  // namespace lanternfold
