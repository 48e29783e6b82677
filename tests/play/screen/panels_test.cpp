/*
 * Works the panels around the board in an open puzzle: tests click, resize the window or let time
 * run, then compare positions, texts and pixels. The layout comes from SettingsManager::instance
 * and the titles from LevelLaunch::current, so both are set before OpenPuzzle() builds the scene.
 * A resize acts on the scene that is already open, which is how the turning of a device is played
 * through with a hint panel or the win screen showing. A fake hint panel stands in where only the
 * space around it matters.
 */
#include "engine/camera.h"
#include "hints/panel/hint_panel.h"
#include "play/calculators/sandwich_combination_overlay.h"
#include "play/screen/panels/button_rows.h"
#include "play/screen/panels/host_panels.h"
#include "play/screen/panels/pui_puzzle_container.h"
#include "play/screen/panels/pui_puzzle_toolbar.h"
#include "play/screen/puzzle_screen.h"
#include "play/screen/title/pui_title_bar.h"
#include "play/screen/title/style_icon.h"
#include "play/screen/win/pui_win_screen_container.h"
#include "testing/puzzle_test.h"

namespace lanternfold {
namespace {

using PanelsTest = PuzzleTest;
using Keys = std::vector<std::string_view>;

// Call it before OpenPuzzle(), so that the scene is laid out for it from the start.
void UseClassicLayout() {
  SettingsManager::instance->puzzleLayout = SettingsManager::PuzzleLayout::Classic;
}

// Where the board really stands, any shift included. GetPosition() on the container gives its
// resting place instead, and the tests below compare the two.
Vec2 BoardCentre() { return Find<PUI_PuzzleContainer>()->Object().WorldPosition().XY(); }

struct FakeHintPanel : Component, HintPanel {
  bool IsShowing() const override { return showing; }
  void ShowHintScreen(bool show, Motion) override { showing = show; }
  // Keeps the area's size at the time of the call, so a test can tell whether the panel was fitted
  // again after a resize.
  void Initialize() override { fittedTo = Find<HintArea>()->AreaSize(); }
  void OnPuzzleChanged() override {}

  // Takes the place of the scene's own panel.
  static FakeHintPanel& Install() {
    // The scene's own panel has to go first, or Find<HintPanel>() could still return it. HintPanel
    // is a separate interface beside Component, hence the dynamic_cast to reach the object.
    if (auto* own = dynamic_cast<Component*>(Find<HintPanel>())) own->Object().Destroy();
    // The scene owns the new panel; the reference is good only until another scene is opened.
    return SceneRoot().AddChild().Add<FakeHintPanel>();
  }

  bool showing = false;
  Vec2 fittedTo;
};

TEST_F(PanelsTest, TheBoardAndItsCluesFillTheirPanel) {
  const struct {
    std::string text;
    int size;
    // The span is the number of cells that share the panel's height, and the shift is how many
    // cells the board stands off its middle. Sandwich clues take a row above and a column to the
    // left, which makes ten cells and moves the board half a cell right and down.
    float span, shift;
  } cases[] = {{PuzzleText(), 9, 9, 0},
               {PuzzleText("style:classic", 6), 6, 6, 0},
               {PuzzleText("style:sandwich\nclue:0:1:0\nclue:1:0:35"), 9, 10, 0.5f}};
  for (const auto& [text, size, span, shift] : cases) {
    OpenPuzzle(text);
    const float cell = Find<PUI_PuzzleContainer>()->GetHeight() / span;
    const Vec2 first = CellAt(1, 1).Object().WorldPosition().XY();
    const Vec2 last = CellAt(size, size).Object().WorldPosition().XY();
    // Between the centres of the first and the last cell lie size - 1 cells, eight on a board of
    // nine.
    EXPECT_NEAR(last.x - first.x, cell * static_cast<float>(size - 1), 1e-4);
    EXPECT_NEAR(((first + last) / 2 - BoardCentre() - Vec2{shift, -shift} * cell).Length(), 0,
                1e-4);
  }
}

TEST_F(PanelsTest, TheClassicCornersWorkInLandscapeOnly) {
  UseClassicLayout();
  OpenPuzzle();
  ClickCell(1, 1);
  ClickButton(Pad(1));
  // In classic landscape the button block has no undo; the corner panel offers it, as its first
  // child.
  EXPECT_EQ(ButtonAt(ButtonSlot::Undo).Scale().x, 0);
  Click(*Find<PUI_UndoRedoContainer>()->Object().Children().front());
  EXPECT_EQ(CellAt(1, 1).GetValue(), 0);

  Resize(kPhone);
  // In portrait the corner bar is moved off the screen, and undo and redo are back in the block.
  EXPECT_FALSE(Camera::VisibleRect().Contains(Find<PUI_MenuBar>()->GetPosition().XY()));
  ClickButton(ButtonSlot::Redo);
  EXPECT_EQ(CellAt(1, 1).GetValue(), 1);
}

TEST_F(PanelsTest, TheBoardKeepsClearOfTheHintPanelWhenTheDeviceTurns) {
  UseClassicLayout();
  OpenPuzzle();
  const FakeHintPanel& hints = FakeHintPanel::Install();
  // The last button of the menu bar opens the hints, which the assertion below confirms before the
  // device turns.
  Click(*Find<PUI_MenuBar>()->Object().Children().back());
  ASSERT_TRUE(hints.showing);

  Resize(kPhone);
  const Vec2 resting = Find<PUI_PuzzleContainer>()->GetPosition().XY();
  // The extra parentheses are needed: the macro would otherwise split its arguments at the comma
  // inside the braces.
  EXPECT_EQ(BoardCentre(), (resting + Vec2{0, Find<PuzzleScreen>()->GetTopContainerOffset()}));
  EXPECT_GT(BoardCentre().y, resting.y);
  // Holds only if Initialize() ran again after the turn, since the landscape panel has another
  // size.
  EXPECT_EQ(hints.fittedTo, Find<PUI_HintContainer>()->GetSize());
  EXPECT_TRUE(Find<SandwichCombinationOverlay>()->IsShowing());
  EXPECT_EQ(Find<PUI_PuzzleToolbar>()->Object().Opacity(), 0);

  Resize(kLaptop);
  // Back in landscape the board gives way sideways and no longer upwards, so the vertical shift
  // from portrait has to be undone as well.
  EXPECT_FLOAT_EQ(BoardCentre().x, -2.6f);
  EXPECT_FLOAT_EQ(BoardCentre().y, Find<PUI_PuzzleContainer>()->GetPosition().y);
  EXPECT_FALSE(Find<SandwichCombinationOverlay>()->IsShowing());
}

TEST_F(PanelsTest, TheBoardKeepsClearOfTheWinScreenWhenTheDeviceTurns) {
  UseClassicLayout();
  OpenPuzzle();
  Win();
  Advance(1);
  EXPECT_EQ(Find<PUI_WinScreenContainer>()->Object().Opacity(), 1);
  EXPECT_EQ(Find<PUI_TitleBar>()->Object().Opacity(), 1) << "in landscape nothing rises";
  Resize(kPhone);
  // The win screen is not opened again, so the resize itself must lift the board clear of it.
  EXPECT_GT(BoardCentre().y, Find<PUI_PuzzleContainer>()->GetPosition().y);
  Resize(kLaptop);
  EXPECT_FLOAT_EQ(BoardCentre().x, -2.6f);
}

TEST_F(PanelsTest, TheTitleBarNamesTheAuthorAndRunsTheClock) {
  LevelLaunch::current.levelTitle = "Dusk";
  LevelLaunch::current.levelSubTitle = "Killer";
  OpenPuzzle();
  EXPECT_FALSE(Shows("by"));

  LevelLaunch::current.levelAuthor = "the Lamplighters";
  // Opened again so that the title bar is built with the author. In landscape the title and author
  // share one line, and on the phone they stand in two labels.
  OpenPuzzle(PuzzleText("style:killer\nvariant:knight\nvariant:thermo"));
  EXPECT_NE(FindText("Dusk by the Lamplighters"), nullptr);
  EXPECT_FLOAT_EQ(FindText("Killer")->Object().Position().x, 0.3f);
  Resize(kPhone);
  EXPECT_NE(FindText("Dusk"), nullptr);
  EXPECT_NE(FindText("by the Lamplighters"), nullptr);

  SceneObject& label = SceneRoot().AddChild();
  const Text& loneTimer = label.Add<Text>();
  // A timer on a label of its own, which has to keep step with the one in the title bar.
  label.Add<PuzzleTimer>();
  // Skips just the rest up to 3725 seconds, which read 62:05: the minutes run on past sixty and do
  // not turn into hours.
  Skip(3725 - Manager().GetElapsedTime());
  Frames(2);
  EXPECT_EQ(Find<PUI_TitleBar>()->GetTime(), "62:05");
  EXPECT_EQ(loneTimer.GetText(), "62:05");
  // As the settings card switches the timer.
  SettingsManager::instance->timer = SettingsManager::Timer::Off;
  WakeClocks();
  Frames();
  EXPECT_FALSE(Shows("62:05"));
  EXPECT_EQ(loneTimer.GetText(), "");

  // The labels change with the whole second, and again after the clock was hidden within one.
  SettingsManager::instance->timer = SettingsManager::Timer::On;
  WakeClocks();
  Frames();
  EXPECT_TRUE(Shows("62:05"));
  Advance(1);
  EXPECT_TRUE(Shows("62:06"));
  EXPECT_EQ(loneTimer.GetText(), "62:06");

  // In the very frame in which the whole seconds change, also after a pause within a second.
  for (int frame = 0; frame < 250; ++frame) {
    // Pauses at frame 70 and goes on at frame 100. The loop compares the labels with the clock in
    // every frame, the paused ones included.
    if (frame == 70 || frame == 100) Manager().PausePuzzle(frame == 70);
    Frames();
    const std::string time = Find<PUI_TitleBar>()->GetTime();
    // An assertion that ends the test, so a label that lags is reported once, with its first
    // frame.
    ASSERT_TRUE(Shows(time)) << frame;
    ASSERT_EQ(loneTimer.GetText(), time) << frame;
  }
}

TEST_F(PanelsTest, TheToolbarSharesItsWidthBetweenIconsAndTheKillerButton) {
  Resize(kPhone);
  OpenPuzzle(PuzzleText("style:killer\nvariant:knight\nvariant:thermo\ncage:1,1:1,2"));
  auto& toolbar = *Find<PUI_PuzzleToolbar>();
  const SceneObject& icons = toolbar.Object().GetInChildren<StyleIcon>()->Object();
  toolbar.SetHeight(0.5f);
  // With room to spare the icons are as large as the toolbar is high, 0.5. In the narrow bar they
  // shrink to 0.2 to leave the killer button its place.
  for (const auto& [width, iconSize] : {std::pair{6.0f, 0.5f}, {2.525f, 0.2f}}) {
    toolbar.SetWidth(width);
    Frames();
    EXPECT_NEAR(icons.Scale().x, iconSize, 1e-5);
    // The first icon stays 0.25 from the left edge at either size: -2.75 in the bar that is 6
    // wide.
    EXPECT_FLOAT_EQ(icons.Position().x, 0.25f - width / 2);
  }
  EXPECT_TRUE(Shows("no cage selected"));
}

TEST_F(PanelsTest, StyleIconsFollowTheRulesInAFixedOrder) {
  // The order of the lines does not matter: thermo comes before killer in the second case, yet the
  // killer icon is first. The last three cases cover partial Kropki, which has no minus icon, and
  // the two kinds of sum lines, which share one icon even when both are present.
  const std::pair<const char*, Keys> cases[] = {
      {"style:classic", {}},
      {"style:thermo\nvariant:killer\noddCell:1:1", {"killer", "thermometer", "odd"}},
      {"style:kropki\nvariant:negative_kropki", {"kropki_plus", "kropki_minus"}},
      {"style:partial_kropki", {"kropki_plus"}},
      {"style:region_sum_lines\nvariant:equal_sum_lines", {"region_sum_lines"}},
      {"style:equal_sum_lines", {"region_sum_lines"}},
  };
  for (const auto& [lines, keys] : cases) {
    EXPECT_EQ(StyleIconKeys(*PuzzleGrid::ParsePuzzleGrid(PuzzleText(lines))), keys) << lines;
  }
}

TEST_F(PanelsTest, EveryStyleIconHasItsPicture) {
  std::string lines = "evenCell:1:1\noddCell:1:3\nminCell:2:2\nmaxCell:2:4";
  for (const char* style : {"irregular",       "non_consecutive",  "killer",
                            "sandwich",        "knight",           "king",
                            "queen",           "thermo",           "arrow",
                            "kropki",          "negative_kropki",  "xv",
                            "negative_xv",     "parity_kropki",    "battenburg",
                            "german_whispers", "entropic_lines",   "renban",
                            "palindrome",      "region_sum_lines", "between_lines",
                            "ten_lines",       "modular_lines"}) {
    lines += std::string("\nvariant:") + style;
  }
  OpenPuzzle(PuzzleText(lines));
  StyleIcon& icons = *Find<PUI_TitleBar>()->Object().GetInChildren<StyleIcon>();
  // Four cell marks and 23 variants.
  EXPECT_EQ(icons.GetNumIcons(), 27);
  // Index 27 is the next free place after 0 to 26. A key without a picture must still draw
  // something, as the loop below checks this icon too.
  icons.AddIcon("unheard_of", 27);
  icons.Object().SetScale(0.55f);
  Frames();
  Screenshot("style-icons");

  for (const SceneObject* icon : icons.Object().Children()) {
    const Rect box = icon->ToWorld().Map(icon->Box());
    bool hasInk = false;
    // Samples a horizontal line at 0.4 of the icon's height in steps of a fiftieth; one dark pixel
    // is enough.
    for (float share = 0; share <= 1; share += 0.02f)
      hasInk |= PixelAt(box.At({share, 0.4f})).IsDark();
    EXPECT_TRUE(hasInk) << icon->Name();
  }
}

}  // namespace
}  // namespace lanternfold
