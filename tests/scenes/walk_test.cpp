// The whole game as a player meets it: from boot, by clicks and keys alone.

#include "menus/levels/level_select_preview.h"
#include "menus/levels/level_select_viewer.h"
#include "testing/puzzle_test.h"

namespace lanternfold {
namespace {

class WalkTest : public PuzzleTest {
 protected:
  // One pack of three levels, each with two cells open. The first unlocks the second, which is the
  // first of a picture series.
  void SetUp() override {
    // True means the cell is given, so r1c1 and r1c2 stay open, the two cells that Fill is called
    // for.
    const auto allButTwo = [](GridPosition at) { return at.row > 1 || at.column > 2; };
    // Summit has a catalogue entry but no puzzle text, which suffices as long as no test opens it.
    platform.texts = {
        {"Packs/catalogue", "group:Tonight\npack:classic\ntitle:Stroll\n"},
        {"Packs/classic",
         "level:gate\ntitle:Gate\ndifficulty:2\ngoldTime:60\nsilverTime:90\n"
         "level:bridge\ntitle:Bridge\ndifficulty:3\nrequiredStars:2\n"
         "level:summit\ntitle:Summit\ndifficulty:4\nrequiredStars:5\n"},
        {"Puzzles/Classic/gate", PuzzleText("style:classic", 9, allButTwo)},
        {"Puzzles/Classic/bridge",
         PuzzleText("style:classic\nwormPreview:lantern_night:0:Lantern Night", 9, allButTwo)}};
    Launch();
    Settle();
    Choose("Close");  // The patch notes of a first start.
  }

  // Settling after the click lets a scene change finish, so the next click meets the new screen.
  void Choose(std::string_view words) {
    ClickText(words);
    Settle();
  }
  void Go(std::string_view words, std::string_view scene) {
    Choose(words);
    EXPECT_EQ(CurrentSceneName(), scene) << "after " << words;
  }
  void GoBack(std::string_view scene) {
    ClickObject("Back");
    Settle();
    EXPECT_EQ(CurrentSceneName(), scene);
  }

  // The solution's first row reads 1, 2, 3...
  void Fill(int column) {
    // The column doubles as the digit: Fill(2) clicks r1c2 and presses Digit2. Nothing settles
    // here, so the caller decides how much time passes.
    ClickCell(1, column);
    Press(Key::Digit0 + column);
  }

  // Counts from 0, so Card(0) is "Gate (#1)". The viewer is looked up on each call because
  // changing scenes may replace it, and the level select has to be open.
  static const LevelSelectPreview& Card(int index) {
    return *Find<LevelSelectViewer>()->Previews().at(index);
  }
};

TEST_F(WalkTest, EveryScreenIsReachedAndLeftAgain) {
  using Ways = std::initializer_list<std::pair<const char*, const char*>>;
  Go("How to Play", "LNFHowToPlay");
  for (const auto& [entry, scene] : Ways{{"Rules", "LNFRulesInfo"},
                                         {"Tips", "LNFTipsInfo"},
                                         {"Tools and Keys", "LNFToolsInfo"}}) {
    Go(entry, scene);
    GoBack("LNFHowToPlay");
  }
  GoBack("MainMenu");
  Go("Privacy", "LNFPrivacy");
  GoBack("MainMenu");

  Go("Settings", "Settings");
  Go("Gameplay", "GameplaySettings");
  Go("Next Page", "GameplaySettings2");
  // Presets is entered from the first page, and its Back is expected to return there, so the walk
  // leaves the second page first.
  Go("Previous Page", "GameplaySettings");
  Go("Presets", "SettingsPresets");
  GoBack("GameplaySettings");
  GoBack("Settings");
  for (const auto& [entry, scene] : Ways{{"Theme", "ThemeSettings"},
                                         {"Video", "VideoSettings"},
                                         {"Progress", "ProgressSettings"},
                                         {"Sync Code", "SyncSettings"}}) {
    Go(entry, scene);
    GoBack("Settings");
  }
  GoBack("MainMenu");

  Go("Play", "LNFLevelSelectMenu");
  Go("Stroll", "LevelSelectNew");
  Choose("Gate (#1)");
  Go("Play", "Puzzle");
  Press(Key::Escape);
  Settle();
  // Escape has to lead back to the level select with the played level still showing.
  EXPECT_TRUE(Card(0).IsDisplayed());
  GoBack("LNFLevelSelectMenu");
  GoBack("MainMenu");
}

// The star counts follow the difficulties: 2 + 3 + 4 make the 9, the gate brings 2 and the bridge
// 3 more. Those totals just meet the 2 that the bridge requires and the 5 that the summit
// requires.
TEST_F(WalkTest, AWinUnlocksTheNextLevelWhichContinuesAfterARestart) {
  Go("Play", "LNFLevelSelectMenu");
  Go("Stroll", "LevelSelectNew");
  EXPECT_TRUE(FindText("0 / 9") && Card(1).IsLocked());
  Choose("Gate (#1)");
  Go("Play", "Puzzle");
  Fill(1);
  Advance(2);  // A time of no seconds counts as unknown.
  Fill(2);
  Advance(3);
  Go("Continue", "LevelSelectNew");
  EXPECT_TRUE(FindText("2 / 9"));
  EXPECT_EQ(Card(0).Standing().medal, Medal::Gold);
  EXPECT_TRUE(Card(1).IsDisplayed() && !Card(1).IsLocked() && Card(2).IsLocked());

  // No card is chosen here: the win has already moved the display on to the bridge, as the title
  // below confirms.
  Go("Play", "Puzzle");
  Fill(1);
  // One of the two open cells is filled, so the puzzle is restarted unfinished and its digit has
  // to come back from the save.
  Restart();
  Go("Continue", "Puzzle");
  EXPECT_TRUE(Shows("Bridge (#2)"));
  EXPECT_EQ(CellAt(1, 1).GetValue(), 1);

  Fill(2);
  Settle();
  EXPECT_TRUE(FindText("33% complete!"));
  // The picture's progress notice comes up before the win's own Continue and has to be closed
  // first.
  Choose("Close");
  Advance(3);
  Go("Continue", "LevelSelectNew");
  EXPECT_TRUE(FindText("5 / 9") && Card(2).IsDisplayed());
  GoBack("LNFLevelSelectMenu");
  EXPECT_TRUE(FindText("2/3"));
}

}  // namespace
}  // namespace lanternfold
