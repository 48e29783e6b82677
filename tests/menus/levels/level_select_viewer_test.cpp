/*
 * Opens the level list of a pack, clicks its order toggle, restarts the program, and checks the
 * cards, the counter and the scroll offset. What the list should open on travels in static strings
 * of LevelSelect, which a test sets before OpenList; the sorting mode is static too, so both
 * outlive a single scene.
 */
#include "menus/levels/level_list_test.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ViewerTest : public LevelListTest {
 protected:
  void SetUp() override { Boot(); }

  // The levels' numbers from the top card to the bottom one.
  static std::vector<int> StackedOrder() {
    auto cards = Viewer().Previews();
    // y grows upwards, so negating it puts the top card first.
    std::ranges::sort(cards, {}, [](auto* card) { return -card->Object().Position().y; });
    std::vector<int> order;
    order.reserve(cards.size());
    for (const auto* card : cards) order.push_back(card->Info().releaseOrder);
    return order;
  }
};

TEST_F(ViewerTest, TheToggleCyclesThroughThreeOrdersAndSortsThePackItself) {
  const LevelSelect& pack = AddPack({{.difficulty = 3, .requiredStars = 5},
                                     {.difficulty = 1, .requiredStars = 5},
                                     {.difficulty = 3}});
  OpenList();
  ClickText("Release Order");
  EXPECT_THAT(StackedOrder(), ElementsAre(2, 1, 3));
  EXPECT_EQ(pack.levels.front().levelName, "level_2");
  ClickText("Difficulty");
  // Levels 1 and 2 both need five stars, and the release number settles the tie. Keeping ties as
  // they stood in 2, 1, 3 would have given 3, 2, 1.
  EXPECT_THAT(StackedOrder(), ElementsAre(3, 1, 2));
  ClickText("Required Stars");
  EXPECT_THAT(StackedOrder(), ElementsAre(1, 2, 3));
}

TEST_F(ViewerTest, TheOrderIsKeptOverARestartEvenWithoutLeavingTheList) {
  OpenList();
  ClickText("Release Order");
  Restart();
  EXPECT_EQ(LevelSelect::sortingMode, SortingMode::Difficulty);
}

TEST_F(ViewerTest, AnUnknownSortingModeLeavesTheListAlone) {
  AddPack({{.difficulty = 2}, {.difficulty = 1}});
  LevelSelect::sortingMode = static_cast<SortingMode>(7);
  OpenList();
  ClickText("Release Order");
  EXPECT_THAT(StackedOrder(), ElementsAre(1, 2));
  EXPECT_EQ(LevelSelect::sortingMode, static_cast<SortingMode>(7));
}

TEST_F(ViewerTest, AfterAWinItOpensOnTheNextLevelThatCanBePlayed) {
  std::vector<LevelInfo> levels(20, {.difficulty = 1});
  // levels[5] is level_6, which stays locked for want of nine stars, so a win of level_5 leaves
  // level_5 open.
  levels[5].requiredStars = 9;
  AddPack(levels);
  const struct {
    const char *won, *opened;
    float offset;
  } cases[] = {{"level_3", "level_4", 3}, {"level_5", "level_5", 4}, {"level_20", "level_20", 17}};
  for (const auto& [won, opened, offset] : cases) {
    LevelSelect::LAST_COMPLETED = won;
    OpenList();
    EXPECT_THAT(OpenCards(), ElementsAre(opened));
    // The offset is counted in cards: 3 for level_4. For level_20 it stops at 17, although that
    // card has index 19.
    EXPECT_FLOAT_EQ(Offset(), offset);
    // The sum is empty only if both strings are, so a request serves one opening of the list.
    EXPECT_EQ(LevelSelect::LAST_COMPLETED + LevelSelect::showLevelAtStart, "");
  }
}

TEST_F(ViewerTest, TheEditorStaysOnTheLevelJustWon) {
  Boot(GameID::Dune);
  AddPack({{}, {}});
  LevelSelect::LAST_COMPLETED = "level_1";
  OpenList();
  EXPECT_THAT(OpenCards(), ElementsAre("level_1"));
}

TEST_F(ViewerTest, WhatIsNotThereGivesTheTopOfTheListOrAnEmptyOne) {
  AddPack(std::vector<LevelInfo>(12));
  for (std::string* handOver : {&LevelSelect::LAST_COMPLETED, &LevelSelect::showLevelAtStart}) {
    *handOver = "elsewhere";
    OpenList();
    EXPECT_THAT(OpenCards(), IsEmpty());
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(*handOver, "");
  }
  LevelSelect::loadLevelSelectID = "no_such_pack";
  OpenList();
  ClickText("Release Order");
  EXPECT_THAT(Viewer().Previews(), IsEmpty());
  EXPECT_TRUE(FindText("0 / 0"));
}

TEST_F(ViewerTest, CountsStarsAndOnlyTheMedalsThatWereEarned) {
  std::vector<LevelInfo> levels(7, {.difficulty = 2, .goldTime = 60, .silverTime = 120});
  levels[5].goldTime = 0;
  AddPack(levels);
  int number = 0;
  for (int seconds : {60, 61, 120, 121, /*unknown*/ -1, /*no medal times*/ 30}) {
    Complete(++number, seconds);
  }
  Progress().UpdateCompletedLevel("of_another_pack", 10);
  OpenList();
  // Six wins at difficulty 2 make 12 of 14 stars. 60 seconds still earns gold and 120 silver; 121
  // and the unknown time earn bronze, and the sixth level, whose gold time is zero, earns nothing.
  EXPECT_TRUE(FindText("12 / 14"));
  EXPECT_EQ(Viewer().GetCurrentGoldMedals(), 1);
  EXPECT_EQ(Viewer().GetCurrentSilverMedals(), 2);
  EXPECT_EQ(Viewer().GetCurrentBronzeMedals(), 2);
}

TEST_F(ViewerTest, TheCounterAndTheToggleShareANarrowScreen) {
  AddPack(std::vector<LevelInfo>(120, {.difficulty = 9, .goldTime = 60, .silverTime = 120}));
  // Times of 21 to 140 seconds earn 40 gold, 60 silver and 20 bronze medals, which makes the
  // counter wide.
  for (int number = 1; number <= 120; ++number) Complete(number, number + 20);
  OpenList();
  Resize(kPhone);
  const auto placeOf = [](const char* name) {
    const SceneObject& item = *SceneRoot().FindDescendant(name);
    return item.ToWorld().Map(item.Box());
  };
  EXPECT_LT(placeOf("Counter").max.x, placeOf("Sorting").min.x);
  EXPECT_NEAR(placeOf("Counter").min.x, -placeOf("Sorting").max.x, 1e-4);
  EXPECT_LT(placeOf("Sorting").max.x, Viewer().Width() / 2);
}

}  // namespace
}  // namespace lanternfold
