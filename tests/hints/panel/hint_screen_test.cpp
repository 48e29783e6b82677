#include "hints/panel/hint_screen.h"

#include <gmock/gmock.h>

#include "board/cells/cell_object.h"
#include "play/picture_preview.h"
#include "testing/puzzle_test.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;

class HintScreenTest : public PuzzleTest {
 protected:
  void OpenPanel(const std::string& text) {
    OpenPuzzle(text);
    ClickButton(ButtonSlot::Hint);
    Settle();
  }
  void Turn(std::string_view button) {
    ClickText(button);
    Frames(3);
  }
};

TEST_F(HintScreenTest, AuthoredHintsPageToTheLastAndBackToTheRules) {
  OpenPanel(PuzzleText(
      "style:classic\nhint:Look left.\nhint:Watch this: <link Video https://example.org/v/> "
      "unseen\n"
      "hint:Broken <link file:///etc/passwd/>\nhint:Local <link Open file:///etc/passwd/>"));
  Turn("Hint");
  EXPECT_TRUE(Shows("Hint #1\n\nLook left."));
  Turn("Next");
  EXPECT_FALSE(Shows("unseen"));
  Turn("Video");
  EXPECT_THAT(platform.openedLinks, ElementsAre("https://example.org/v"));

  for (int press = 0; press < 4; ++press) Turn("Next");
  EXPECT_TRUE(Shows("Hint #4\n\nLocal"));
  EXPECT_FALSE(FindText("Open"));
  for (int press = 0; press < 4; ++press) Turn("Previous");
  EXPECT_TRUE(Shows("Classic:"));
  EXPECT_TRUE(FindText("Smart Hint"));

  Turn("Close");
  Settle();
  EXPECT_FALSE(Shows("Classic:"));
}

TEST_F(HintScreenTest, ASmartHintLastsUntilADigitChanges) {
  OpenPanel(PuzzleText());
  EXPECT_FALSE(FindText("Hint"));
  Turn("Smart Hint");
  EXPECT_TRUE(Shows("Smart Hint #1"));

  ClickCell(1, 1);
  Press(Key::Digit4, {Key::LeftShift});
  EXPECT_TRUE(Shows("Smart Hint #1"));
  Press(Key::Digit5);
  EXPECT_TRUE(Shows("Classic:"));

  Turn("Smart Hint");
  EXPECT_TRUE(Shows("R1c1 is entered incorrectly."));
}

TEST_F(HintScreenTest, SmartHintsAreOfferedOnlyWhereTheSolverHolds) {
  for (const std::string& text :
       {PuzzleText("style:classic", 6), PuzzleText("style:classic\nfogPositions:1,1"),
        PuzzleText("style:classic\ncustomString:disableSmartHints")}) {
    OpenPanel(text);
    EXPECT_TRUE(Shows("How to Play"));
    EXPECT_FALSE(FindText("Smart Hint"));
  }
}

TEST_F(HintScreenTest, OnlyAPuzzleOfASeriesOffersItsPicture) {
  OpenPanel(PuzzleText());
  EXPECT_FALSE(FindText("Picture"));

  OpenPanel(PuzzleText("style:classic\nwormPreview:lantern_night:1:Lantern Night"));
  EXPECT_FALSE(Find<PicturePreview>()->IsAnyPreviewShown());
  Turn("Picture");
  EXPECT_TRUE(Find<PicturePreview>()->IsAnyPreviewShown());
}

TEST_F(HintScreenTest, TheRulesOpenByThemselvesWhenThePackAsks) {
  ScreenshotEveryWay("hints", [&] {
    PuzzleManager::showRulesOnStartup = true;
    OpenPuzzle(PuzzleText("style:nc_killer_thermo\ncage:1,1:1,2\nhint:Start in box 1."));
    EXPECT_TRUE(Shows("Killer:"));
  });
  Win();
  Settle();
  EXPECT_FALSE(Find<HintPanel>()->IsShowing());
}

}  // namespace
}  // namespace lanternfold
