/*
 * Plays through the hint panel as a user would: opens a puzzle, presses buttons by their labels,
 * lets frames run and reads back the page and the buttons on show. The tests cover the slide and
 * the resting place, paging through the setter's hints, the life of a smart hint, the picture
 * button and rules that open by themselves. The helpers look the panel up in the scene at each
 * call, so they keep working after another puzzle is opened.
 */
#include "hints/panel/hint_screen.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "board/cells/cell_object.h"
#include "engine/camera.h"
#include "engine/widgets/scroll_view.h"
#include "play/picture_preview.h"
#include "testing/puzzle_test.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class HintScreenTest : public PuzzleTest {
 protected:
  // Returns once the panel has come to rest, so that callers can read its place and its page.
  void OpenPanel(const std::string& text) {
    OpenPuzzle(text);
    ClickButton(ButtonSlot::Hint);
    Settle();
  }
  // Gives the page and the buttons a few frames to follow the click before they are read.
  void Turn(std::string_view button) {
    ClickText(button);
    Frames(3);
  }

  // The page as written, with its tags.
  static const std::string& Page() {
    // The result refers to the text of the live widget. A test that compares pages across a change
    // has to keep a copy, as those below do.
    const auto& window = *Find<HintScreen>()->Object().GetInChildren<ScrollView>();
    return window.content->GetInChildren<Text>()->GetText();
  }
  // The labels of the panel's buttons that can be seen, in their order.
  std::vector<std::string> Buttons() const {
    std::vector<std::string> labels;
    for (const Button* button : Find<HintScreen>()->Object().GetAllInChildren<Button>()) {
      // A button may have no label, and one whose label is not on show is left out.
      if (button->label && FindText(button->label->GetText())) {
        labels.push_back(button->label->GetText());
      }
    }
    return labels;
  }
  // The Next button can be pressed, and its label is not faded.
  bool CanGoOn() const {
    // Next must be on show here, since the result of the search is used unchecked.
    const Text& label = *FindText("Next");
    const bool isFaded = label.Object().Opacity() == 0.25f;
    // Faded and pressable must be opposites, so each call also checks that the look of the button
    // agrees with what it does.
    EXPECT_NE(isFaded, label.Object().GetInParents<Button>()->IsInteractable());
    return !isFaded;
  }
};

// At rest the panel leaves the frames alone; a new area or a slide must still move it.
TEST_F(HintScreenTest, APanelAtRestFollowsItsAreaAndSlidesAway) {
  OpenPanel(PuzzleText("style:classic"));
  const HintScreen& panel = *Find<HintScreen>();
  const auto center = [&] { return panel.Object().WorldPosition().XY(); };
  EXPECT_TRUE(panel.IsResting());
  const Vec2 landscape = Find<HintArea>()->AreaCenter();
  EXPECT_EQ(center(), landscape);

  Resize(kPhone);
  Settle();
  const Vec2 portrait = Find<HintArea>()->AreaCenter();
  // Were the two centres equal, the check that the panel followed would prove nothing.
  ASSERT_NE(portrait, landscape);
  EXPECT_EQ(center(), portrait);
  EXPECT_TRUE(panel.IsResting());

  Turn("Close");
  Settle();
  const Vec2 closed = portrait - Vec2{0, 2 * Camera::kOrthographicSize};
  EXPECT_EQ(center(), closed);
  EXPECT_TRUE(panel.IsResting());
}

TEST_F(HintScreenTest, AuthoredHintsPageToTheLastAndBackToTheRules) {
  // The second hint shows that the page ends at a link: the label becomes a button and the words
  // behind it are dropped. The last two have links to files, which get no button.
  OpenPanel(PuzzleText(
      "style:classic\nhint:Look left.\nhint:Watch this: <link Video https://example.org/v/> "
      "unseen\n"
      "hint:Broken <link file:///etc/passwd/>\nhint:Local <link Open file:///etc/passwd/>"));
  // A copy, to compare with once the pages have been turned back.
  const std::string rules = Page();
  EXPECT_TRUE(rules.starts_with("<b>How to Play</b>\n\n<b>Classic:</b>")) << rules;
  EXPECT_THAT(Buttons(), ElementsAre("Hint", "Smart Hint", "Close"));

  Turn("Hint");
  EXPECT_EQ(Page(), "<b>Hint #1</b>\n\nLook left.");
  EXPECT_THAT(Buttons(), ElementsAre("Previous", "Next", "Close"));
  EXPECT_TRUE(CanGoOn());
  Turn("Next");
  EXPECT_EQ(Page(), "<b>Hint #2</b>\n\nWatch this: ");
  EXPECT_THAT(Buttons(), ElementsAre("Previous", "Next", "Video", "Close"));
  Turn("Video");
  // The address opens without the slash that ended it in the record.
  EXPECT_THAT(platform.openedLinks, ElementsAre("https://example.org/v"));

  // Two presses lead from hint 2 to hint 4; the other two must change nothing.
  for (int press = 0; press < 4; ++press) Turn("Next");
  EXPECT_EQ(Page(), "<b>Hint #4</b>\n\nLocal ");
  EXPECT_FALSE(CanGoOn()) << "the last page";
  EXPECT_THAT(Buttons(), ElementsAre("Previous", "Next", "Close")) << "a file is no link";
  Turn("Previous");
  EXPECT_EQ(Page(), "<b>Hint #3</b>\n\nBroken ");
  EXPECT_TRUE(CanGoOn());
  // Past hints 2 and 1, the third press arrives at the rules.
  for (int press = 0; press < 3; ++press) Turn("Previous");
  EXPECT_EQ(Page(), rules);
  EXPECT_THAT(Buttons(), ElementsAre("Hint", "Smart Hint", "Close"));

  Turn("Close");
  Settle();
  EXPECT_FALSE(Shows("Classic:"));
}

TEST_F(HintScreenTest, ASmartHintLastsUntilADigitChanges) {
  OpenPanel(PuzzleText());
  EXPECT_THAT(Buttons(), ElementsAre("Smart Hint", "Close")) << "no hints of the setter's";
  Turn("Smart Hint");
  ASSERT_TRUE(Page().starts_with("<b>Smart Hint #1</b>\n\n")) << Page();
  const std::string first = Page();

  // Notes and colours are no digits, and closing the panel is no change of the board.
  ClickCell(1, 1);
  // With Shift the digit becomes a note, which must leave the hint standing.
  Press(Key::Digit4, {Key::LeftShift});
  ASSERT_EQ(CellAt(1, 1).GetNotes(), std::vector{4});
  // V turns to colours, so the 2 paints the cell. Z turns back to digits, which the 5 pressed
  // further down relies on.
  Press(Key::V);
  Press(Key::Digit2);
  Press(Key::Z);
  ASSERT_EQ(CellAt(1, 1).GetHighlightIndices(), "2");
  Turn("Close");
  ClickButton(ButtonSlot::Hint);
  Settle();
  // The same text as before shows that the list was kept and not made anew.
  EXPECT_EQ(Page(), first);

  // A digit makes the list out of date, so the page falls back to the rules.
  Press(Key::Digit5);
  EXPECT_TRUE(Page().starts_with("<b>How to Play</b>")) << "at once, with no tick in between";
  // Not Turn, whose three frames would run past the moment when "Generating" is on show.
  ClickText("Smart Hint");
  EXPECT_TRUE(FindText("Generating")) << "while the new list is made";
  Frames(3);
  // The new list counts from 1 again and starts with the wrong digit just entered.
  EXPECT_EQ(Page(), "<b>Smart Hint #1</b>\n\nR1c1 is entered incorrectly.");
  EXPECT_FALSE(FindText("Generating"));
}

TEST_F(HintScreenTest, SmartHintsAreOfferedOnlyWhereTheSolverHolds) {
  for (const std::string& text :
       {PuzzleText("style:classic", 6), PuzzleText("style:classic\nfogPositions:1,1"),
        PuzzleText("style:classic\ncustomString:disableSmartHints")}) {
    OpenPanel(text);
    // The panel itself must still open with the rules; just the offer is missing.
    EXPECT_TRUE(Shows("How to Play"));
    EXPECT_FALSE(FindText("Smart Hint"));
  }
}

TEST_F(HintScreenTest, OnlyAPuzzleOfASeriesOffersItsPicture) {
  OpenPanel(PuzzleText());
  EXPECT_FALSE(FindText("Picture"));

  OpenPanel(PuzzleText("style:classic\nwormPreview:lantern_night:1:Lantern Night"));
  // Opening the panel must not show the picture yet; that takes the button.
  EXPECT_FALSE(Find<PicturePreview>()->IsAnyPreviewShown());
  Turn("Picture");
  EXPECT_TRUE(Find<PicturePreview>()->IsAnyPreviewShown());
}

// Notes where the panel stood in every frame but the one in which it came, across scene loads.
struct PanelWatch : Component {
  // Compares before it updates seen, so the first frame of each new panel is skipped, as it has
  // not been seen yet.
  void LateUpdate() override {
    const HintScreen* const panel = Find<HintScreen>();
    if (panel && panel == seen) heights.insert(panel->Object().WorldPosition().y);
    seen = panel;
  }
  // Serves for comparison alone and is not followed, so it may outlast the screen it points to.
  const HintScreen* seen = nullptr;
  // A set, so a panel at rest adds one height however many frames pass, while a slide would add
  // many.
  std::set<float> heights;
};

TEST_F(HintScreenTest, TheRulesOpenByThemselvesWhenThePackAsks) {
  for (const bool asks : {false, true}) {
    SCOPED_TRACE(asks ? "asked" : "not asked");
    // Set before the puzzle opens, since the panel has to act on it while the scene starts.
    LevelLaunch::current.showRulesOnStartup = asks;
    SceneObject& watcher = SceneRoot().AddChild();
    // Opening the puzzle loads a scene, which the watcher has to outlive to see the panel's first
    // frames.
    watcher.KeepAcrossScenes();
    const auto& watch = watcher.Add<PanelWatch>();
    OpenPuzzle(PuzzleText("style:nc_killer_thermo\ncage:1,1:1,2\nhint:Start in box 1."));
    Settle();
    EXPECT_EQ(Find<HintPanel>()->IsShowing(), asks);
    EXPECT_EQ(Shows("Killer:"), asks);
    EXPECT_EQ(watch.heights.size(), asks ? 2u : 1u) << "closed, then open without a slide";
    // Kept across scenes, it would otherwise go on watching through the next round.
    watcher.Destroy();
  }
  EXPECT_TRUE(Page().starts_with("<b>How to Play</b>\n\n"));
  EXPECT_THAT(Page(),
              HasSubstr("<b>Killer:</b> The cells in each cage must sum up to the number in "
                        "the top left corner of the cage and numbers cannot be repeated "
                        "inside a cage."));
  // Winning must close the panel that the last round left open.
  Win();
  Settle();
  EXPECT_FALSE(Find<HintPanel>()->IsShowing());

  ScreenshotEveryWay("hints", [&] {
    LevelLaunch::current.showRulesOnStartup = true;
    OpenPuzzle(PuzzleText("style:nc_killer_thermo\ncage:1,1:1,2\nhint:Start in box 1."));
  });
}

}  // namespace
}  // namespace lanternfold
