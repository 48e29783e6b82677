/*
 * Plays sample puzzles, works the killer and sandwich calculators with simulated clicks, taps and
 * keys, and reads back their titles, messages and listed sets. The fixture keeps no state of its
 * own: its helpers search the scene on each call, so they answer for the puzzle being played. A
 * tap on a cell or clue decides what a panel lists, and a click on a listed set strikes it out.
 * Later tests repeat this in portrait, where a panel slides in over a dim, and take screenshots.
 */
#include <tuple>

#include "hints/panel/hint_panel.h"
#include "play/calculators/combination_manager.h"
#include "play/calculators/sandwich_combination_overlay.h"
#include "play/play_test.h"
#include "services/orientation.h"

namespace lanternfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kNoCage = "click on a cage to see possible combinations";

// Stands in for the real hint panel with a single flag, which tests read to learn whether a
// calculator or the dim has closed the hints. The motion is ignored.
struct FakeHintPanel : Component, HintPanel {
  bool IsShowing() const override { return showing; }
  void ShowHintScreen(bool show, Motion) override {
    // The flag changes first, so whatever the host asks through IsShowing while it makes room
    // already gets the new answer.
    showing = show;
    Find<HintHost>()->MakeRoomForHints(show, 0.1f);
  }
  void Initialize() override {}
  void OnPuzzleChanged() override {}

  bool showing = false;
};

class CalculatorTest : public PlayTest {
 protected:
  // The lookup is dereferenced unchecked, here and in the three helpers below, so a test must
  // first play a puzzle that has the part. Where its existence is the question, the test calls
  // Find itself.
  static KillerCombinationContainer& Killer() { return *Find<KillerCombinationContainer>(); }
  static SandwichCombinationContainer& Sandwich() { return *Find<SandwichCombinationContainer>(); }
  static const std::string& Summary() { return Find<KillerMobileButton>()->buttonText->GetText(); }
  static bool IsDimmed() { return Find<SandwichCombinationOverlay>()->IsShowing(); }

  // A set that is struck out stands in brackets.
  static std::vector<std::string> Rows(const CalculatorPanel& panel) {
    std::vector<std::string> rows;
    for (const CombinationRow* row : panel.Rows()) {
      rows.push_back(row->IsConsidered() ? row->GetText() : "(" + row->GetText() + ")");
    }
    return rows;
  }

  void Choose(const char* menu, const char* pad, int number) {
    ClickText(menu);
    // The number is looked up inside the named pad, so the same number elsewhere in the scene
    // cannot take the click.
    Click(*Killer().Object().FindDescendant(pad)->FindDescendant(std::to_string(number)));
  }

  FakeHintPanel& OpenHints() {
    // HintPanel is not itself a Component, so the cast goes across to the object's other base to
    // reach its scene object. The real panel goes before the fake is added, or a search for
    // HintPanel could still find it.
    if (auto* real = dynamic_cast<Component*>(Find<HintPanel>())) real->Object().Destroy();
    auto& hints = SceneRoot().AddChild().Add<FakeHintPanel>();
    hints.ShowHintScreen(true, HintPanel::Motion::Slide);
    Settle();
    return hints;
  }
};

TEST(CombinedSumTest, TellsTheDistanceToTheMultiplesOf45) {
  // The digits 1 to 9 add up to 45, so that is the step. At 45 itself only the distance upwards is
  // given, while 90 gives both: 90 - 90 = 0 and 135 - 90 = 45.
  EXPECT_EQ(PlainText(CombinedSumMessage(45)), "COMBINED SUM\n45\n\n45 LESS THAN 90");
  EXPECT_EQ(PlainText(CombinedSumMessage(90)),
            "COMBINED SUM\n90\n\n0 MORE THAN 90\n\n45 LESS THAN 135");
}

TEST_F(CalculatorTest, APuzzleKeepsTheCalculatorsItHasUseFor) {
  // A killer puzzle needs a cage with a visible sum, and a cage alone does not make a classic
  // puzzle one. The custom string brings the free calculator to a classic puzzle but not to one
  // with doublers. The leading space in the last entry is there because the text is built by
  // appending to an empty start.
  const std::pair<const char*, const char*> cases[] = {
      {"style:classic", ""},
      {"style:sandwich", "sandwich"},
      {kKillerAndSandwich, "sandwich killer"},
      {"style:killer\ncage:hideSum:1,1:1,2", ""},
      {"style:classic\ncage:1,1:1,2", ""},
      {"style:killer\nvariant:doublers\ncage:1,1:1,2\ncustomString:showKillerCalculator", ""},
      {"style:classic\ncustomString:showKillerCalculator", " killer only"}};
  for (const auto& [lines, expected] : cases) {
    Play(SamplePuzzle(lines));
    // The key that swaps calculators is pressed even where there is one or none, so having nothing
    // to swap to is covered too.
    Press(Key::O);
    std::string kept = Find<SandwichCombinationContainer>() ? "sandwich" : "";
    if (Find<KillerCombinationContainer>()) {
      kept += Killer().IsCalculator() ? " killer only" : " killer";
    }
    EXPECT_EQ(kept, expected) << lines;
    // The negations turn both pointers into truth values: the button must exist exactly when the
    // killer container does.
    EXPECT_EQ(!Find<KillerMobileButton>(), !Find<KillerCombinationContainer>()) << lines;
  }
}

TEST_F(CalculatorTest, InLandscapeOneShowsAtATimeAndChoosingItClosesTheHints) {
  Play(SamplePuzzle(kKillerAndSandwich));
  EXPECT_TRUE(Shows("click on a sandwich clue"));
  EXPECT_FALSE(Shows(kNoCage));
  const auto& hints = OpenHints();
  ClickObject("killer tab");
  EXPECT_TRUE(Shows(kNoCage));
  EXPECT_FALSE(hints.showing);
  Press(Key::O);
  EXPECT_FALSE(Shows(kNoCage));
  // Back to the killer list, so the tap on the clue has to bring the sandwich panel forward by
  // itself.
  Press(Key::O);
  Tap({4, 0});
  EXPECT_TRUE(Shows("ROW 4"));
}

TEST_F(CalculatorTest, TheKillerListFollowsTheSelectionAndKeepsItsStrikeOuts) {
  Play(SamplePuzzle(kKillerAndSandwich));
  Press(Key::O);
  Tap({1, 1});
  EXPECT_EQ(Killer().Title(), "SUM: 10");
  // Three different digits make 10 in four ways, so one strike leaves 3 of 4.
  ClickText("1 3 6");
  EXPECT_EQ(Summary(), "sum: 10\n3/4 combinations");

  Press(Key::Right);
  EXPECT_EQ(Killer().Message(), kNoCage);
  EXPECT_EQ(Summary(), "no cage selected");
  // From {1, 1} the keys went right, out of the cage, and now down to {2, 2}, another cell of the
  // same cage. The strike is still there, so it belongs to the cage and not to the cell where it
  // was made.
  Press(Key::Down);
  EXPECT_THAT(Rows(Killer()), ElementsAre("1 2 7", "(1 3 6)", "1 4 5", "2 3 5"));
  Tap({6, 1});
  EXPECT_EQ(Killer().Message(), kNoCage) << "that cage hides its sum";
}

TEST_F(CalculatorTest, SeveralCagesAddUpOnlyWhenAllAreWhole) {
  Play(SamplePuzzle(kKillerAndSandwich));
  // The sweep stops one cell short of {1, 9}, and that one incomplete cage is enough to withhold
  // the sum of the others.
  Sweep({{1, 1}, {2, 1}, {2, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}});
  EXPECT_EQ(Killer().Message(), kNoCage);
  // With Shift the arrow extends the selection instead of moving it. The total is then 52, which
  // is 52 - 45 = 7 above one step and 90 - 52 = 38 below the next.
  Press(Key::Right, {kShift});
  EXPECT_EQ(PlainText(Killer().Message()), "COMBINED SUM\n52\n\n7 MORE THAN 45\n\n38 LESS THAN 90");
  EXPECT_EQ(Summary(), "combined sum\n52");
}

TEST_F(CalculatorTest, ACageUnderFogKeepsItsSumUntilTheFogLifts) {
  Play(SamplePuzzle("style:killer\ncage:1,1:1,2\nfogPositions:1,2"));
  Tap({1, 1});
  EXPECT_THAT(Rows(Killer()), IsEmpty());
  // The right digit lifts the fog from the neighbouring cell. The whole cage is then in view, and
  // its sum of 3 has the single set 1 2.
  Digit(1);
  EXPECT_THAT(Rows(Killer()), ElementsAre("1 2"));
}

TEST_F(CalculatorTest, TheFreeCalculatorTakesItsNumbersFromThePads) {
  Play(SamplePuzzle("style:killer\ncage:1,1:1,2"));
  ClickObject("KillerContainerToggle");
  // The sum starts at 1, which nine different digits cannot make; 45 is the one total they do
  // make.
  Choose("DIGITS", "DigitPad", 9);
  EXPECT_EQ(Killer().Message(), "no possible combination of 9 digits sums to 1");
  Choose("SUM", "SumPad", 45);
  // Selecting a cage cell does not disturb the free calculator's list. The cage's own set appears
  // only after the toggle is clicked again.
  Tap({1, 1});
  EXPECT_THAT(Rows(Killer()), ElementsAre("1 2 3 4 5 6 7 8 9"));
  ClickObject("KillerContainerToggle");
  EXPECT_THAT(Rows(Killer()), ElementsAre("1 2"));
}

TEST_F(CalculatorTest, AnOpenPadTakesTheKeysAndLeavesTheListInView) {
  Play(SamplePuzzle(kKillerAndSandwich));
  Press(Key::O);
  Tap({3, 3});
  ClickObject("KillerContainerToggle");
  const auto chosen = [&](const char* menu) {
    // The last text under a menu is its chosen number; the caption comes before it.
    return Killer().Object().FindDescendant(menu)->GetAllInChildren<Text>().back()->GetText();
  };
  const auto worldBox = [](const SceneObject& object) {
    return object.ToWorld().Map(object.Box());
  };

  Choose("DIGITS", "DigitPad", 9);
  // The message object is kept by reference while its text can still be searched for. The next
  // choice, one digit summing to 1, gives a row, so the loop can hold both against each pad.
  const SceneObject& message = FindText("no possible combination of 9 digits sums to 1")->Object();
  Choose("DIGITS", "DigitPad", 1);
  for (const auto& [menu, pad] : {std::pair{"SUM", "SumPad"}, {"DIGITS", "DigitPad"}}) {
    ClickText(menu);
    const Rect padBox = worldBox(*Killer().Object().FindDescendant(pad));
    EXPECT_FALSE(padBox.Overlaps(worldBox(message))) << pad;
    EXPECT_FALSE(padBox.Overlaps(worldBox(Killer().Rows().front()->Object()))) << pad;
    // A second click on the menu closes its pad, so the next one opens alone.
    ClickText(menu);
  }

  struct Case {
    const char* menu;
    std::vector<Key> keys;
    const char* sum;
    const char* digits;
  };
  // Each case starts from the numbers that the one before left. A pad closes by itself once no
  // further digit fits: after 32, or after 7, since 70 is more than 45. A lone 1 could still
  // become 10 and needs Return. After the 4, the 6 is refused because 46 is too much, X and O are
  // swallowed, and the 5 completes 45.
  const Case cases[] = {
      {"SUM", {Key::Digit3, Key::Digit2}, "32", "1"},
      {"SUM", {Key::Digit7}, "7", "1"},
      {"SUM", {Key::Keypad1, Key::Return}, "1", "1"},
      {"SUM", {Key::Digit4, Key::Digit6, Key::X, Key::O, Key::Digit5}, "45", "1"},
      {"SUM", {Key::Digit2, Key::Backspace, Key::Digit0, Key::Digit9}, "9", "1"},
      {"DIGITS", {Key::Keypad4}, "9", "4"},
      {"DIGITS", {Key::Escape}, "9", "4"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::PrintToString(test.keys));
    ClickText(test.menu);
    for (Key key : test.keys) Press(key);
    EXPECT_FALSE(Killer().Object().FindDescendant("SumPad")->IsActive() ||
                 Killer().Object().FindDescendant("DigitPad")->IsActive());
    EXPECT_EQ(chosen("SUM"), test.sum);
    EXPECT_EQ(chosen("DIGITS"), test.digits);
    EXPECT_EQ(Content({3, 3}), "");
    EXPECT_EQ(Manager().GetCurrentTool(), Tool::FillCell);
  }
  // Escape in the last case closed the pad and went no further, so the puzzle was not left.
  EXPECT_EQ(CurrentSceneName(), "Puzzle");
  Digit(5);
  EXPECT_EQ(Content({3, 3}), "5") << "with the pads closed, the keys go to the board again";
}

TEST_F(CalculatorTest, ASmallGridListsOnlyTheSetsOfItsOwnDigits) {
  Play(SamplePuzzle("style:killer\ncage:1,5:1,6", 6));
  Tap({1, 5});
  EXPECT_THAT(Rows(Killer()), ElementsAre("5 6"));
  ClickText("5 6");
  EXPECT_EQ(Summary(), "sum: 11\n0/1 combinations");
  // The digits 1 to 9 make 11 as 2 9, 3 8, 4 7 and 5 6. The list shows the last of these alone, so
  // the strike on its first row has to land on the fourth flag.
  EXPECT_THAT(Killer().GetClues()[0].GetConsideredCombinations(),
              ElementsAre(true, true, true, false))
      << "a save keeps a flag for each set of the digits 1 to 9, as it always has";

  ClickObject("KillerContainerToggle");
  // With digits up to 6, a sum of 10 loses 1 9, 2 8 and 3 7. Seven digits could make 28 as 1 to 7,
  // but this board has no 7.
  const std::tuple<int, int, std::vector<std::string>> choices[] = {
      {2, 10, {"4 6"}},
      {6, 21, {"1 2 3 4 5 6"}},
      {7, 28, {}},
  };
  for (const auto& [digits, sum, rows] : choices) {
    Choose("DIGITS", "DigitPad", digits);
    Choose("SUM", "SumPad", sum);
    EXPECT_EQ(Rows(Killer()), rows) << sum;
  }
  EXPECT_EQ(Killer().Message(), "no possible combination of 7 digits sums to 28");
}

TEST_F(CalculatorTest, ASmallGridsSandwichListsOnlyTheSetsThatFitBetweenItsOneAndItsHighest) {
  // On the plain board the digits between 1 and 6 are 2 to 5. The variant's lie between 1 and 9,
  // but six cells in a row leave at most four for the filling, and 5 + 6 + 7 + 8 = 26 falls short
  // of 27.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"style:sandwich\nclue:1:0:9", {"2 3 4", "4 5"}},
      {"style:sandwich\nvariant:mean_mini\nclue:1:0:9", {"2 3 4", "2 7", "3 6", "4 5"}},
      {"style:sandwich\nvariant:mean_mini\nclue:1:0:27", {}},
  };
  for (const auto& [lines, rows] : cases) {
    Play(SamplePuzzle(lines, 6));
    Tap({1, 0});
    EXPECT_EQ(Rows(Sandwich()), rows) << lines;
  }

  Play(SamplePuzzle(cases[0].first, 6));
  Tap({1, 0});
  ClickText("4 5");
  EXPECT_THAT(Rows(Sandwich()), ElementsAre("2 3 4", "(4 5)"));
  EXPECT_THAT(Find<PCO_Sandwich>()->GetConsideredCombinations(),
              ElementsAre(true, true, true, false))
      << "a save keeps a flag for each set of the digits 2 to 8, as it always has";
}

TEST_F(CalculatorTest, ASandwichClueIsListedMarkedAndPutAway) {
  Play(SamplePuzzle(kKillerAndSandwich));
  const PCO_Sandwich& ten = *FindAll<PCO_Sandwich>()[1];
  Tap({0, 3});
  EXPECT_EQ(Sandwich().Title(), "COLUMN 3");
  EXPECT_THAT(Rows(Sandwich()), IsEmpty());
  Tap({4, 0});
  ClickText("2 8");
  // One highlight, not two: the row's has replaced the one from column 3.
  EXPECT_EQ(FindAll<LineHighlight>().size(), 1u);

  // A second tap on the same clue puts it away, and a third brings it back with its strike.
  Tap({4, 0});
  EXPECT_EQ(Sandwich().Title(), "COMBINATIONS");
  EXPECT_FALSE(Find<LineHighlight>());
  Tap({4, 0});
  EXPECT_THAT(Rows(Sandwich()), ElementsAre("2 3 5", "(2 8)", "3 7", "4 6"));

  ClickObject("SumToggle");
  EXPECT_TRUE(ten.IsMarkedDone());
  // One secondary click on the marked clue and one on row 1's clue leave row 4 in the panel. The
  // next one on row 4's own clue empties it.
  Click(At({4, 0}), MouseButton::Secondary);
  Click(At({1, 0}), MouseButton::Secondary);
  EXPECT_EQ(Sandwich().Title(), "ROW 4");
  Click(At({4, 0}), MouseButton::Secondary);
  EXPECT_THAT(Rows(Sandwich()), IsEmpty());
  EXPECT_FALSE(Find<LineHighlight>());
}

TEST_F(CalculatorTest, InPortraitAPanelSlidesInUntilTheDimIsPressedOrTheScreenTurns) {
  Play(SamplePuzzle(kKillerAndSandwich));
  const Vec2 inLandscape = At({5, 5});
  Resize(kPhone);
  Settle();
  const Vec2 atRest = At({5, 5});
  const std::pair<std::function<void()>, const char*> panels[] = {
      {[&] {
         Tap({4, 0});
       },
       "ROW 4"},
      {[&] { ClickObject("KillerMobileButtonCalculator"); }, "DIGITS"},
      {[&] { ClickObject("KillerMobileButtonCage"); }, kNoCage}};
  for (const auto& [open, text] : panels) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Shows(text));
    open();
    Settle();
    EXPECT_TRUE(Shows(text));
    EXPECT_GT(At({5, 5}).y, atRest.y);

    // The tap lands on the dim and not on the cell beneath it, so it closes the panel and selects
    // nothing.
    Tap({3, 3});
    Settle();
    EXPECT_FALSE(Shows(text) || IsDimmed() || Find<LineHighlight>());
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(At({5, 5}), atRest);

    open();
    // There is no Settle before this turn, so the panel is still sliding in when the layout
    // changes. Neither the dim nor the shifted board may survive that.
    Resize(kLaptop);
    Settle();
    EXPECT_FALSE(IsDimmed());
    EXPECT_EQ(At({5, 5}), inLandscape);
    Resize(kPhone);
    Settle();
    EXPECT_EQ(At({5, 5}), atRest);
  }

  const auto& hints = OpenHints();
  EXPECT_TRUE(IsDimmed());
  Tap({3, 3});
  EXPECT_FALSE(hints.showing || IsDimmed());
}

TEST_F(CalculatorTest, ATapInPortraitEndsTheFreeCalculatorButCannotStrandAPuzzleWithoutSums) {
  // As wide as portrait goes: laid out for portrait, yet not narrower than the threshold.
  Resize({1190, 1000});
  Play(SamplePuzzle("style:classic\ncustomString:showKillerCalculator"));
  EXPECT_FALSE(IsLandscape());
  Tap({1, 1});
  EXPECT_TRUE(Killer().IsCalculator());
  Resize(kPhone);
  EXPECT_FALSE(Shows("no cage selected"));
  Tap({1, 1});
  EXPECT_FALSE(Killer().IsCalculator());
  // Without the free calculator this puzzle would have an empty panel in landscape, so turning the
  // screen switches it back on.
  Resize(kLaptop);
  EXPECT_TRUE(Killer().IsCalculator());
}

TEST_F(CalculatorTest, Screenshots) {
  const auto openIn = [&](const char* portraitKey) {
    IsLandscape() ? Press(Key::O) : ClickObject(portraitKey);
    Settle();
  };
  ScreenshotEveryWay("killer_calculator", [&] {
    Play(SamplePuzzle(kKillerAndSandwich));
    Tap({4, 1});
    openIn("KillerMobileButtonCage");
    ClickText("1 3 7 9");
  });
  ScreenshotEveryWay("free_calculator", [&] {
    Play(SamplePuzzle(kKillerAndSandwich));
    openIn("KillerMobileButtonCage");
    ClickObject("KillerContainerToggle");
    Choose("DIGITS", "DigitPad", 9);
    // The pad stays open in this picture with a lone 2 typed, which waits because 20 to 29 are all
    // possible.
    ClickText("SUM");
    Press(Key::Digit2);
  });
  ScreenshotEveryWay("small_grid_calculator", [&] {
    Play(SamplePuzzle("style:killer\ncage:1,5:1,6\ncage:3,1:3,2:4,1", 6));
    Tap({3, 1});
    openIn("KillerMobileButtonCage");
  });
  ScreenshotEveryWay("combined_sum", [&] {
    Play(SamplePuzzle(kKillerAndSandwich));
    Sweep({{1, 1}, {2, 1}, {2, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}});
    openIn("KillerMobileButtonCage");
  });
  ScreenshotEveryWay("sandwich_calculator", [&] {
    Play(SamplePuzzle(kKillerAndSandwich));
    Tap({4, 0});
    Settle();
    ClickText("2 8");
  });
}

}  // namespace
}  // namespace lanternfold
