// Random input in every scene of both editions. Nothing may crash, leak or throw.
// tools/fuzz/README.md tells how to run it for longer.

#include "testing/monkey.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

#include "editor/screens/lists/pe_level_select_helper.h"
#include "editor/workspace/project.h"
#include "engine/stage.h"
#include "menus/levels/level_launch.h"
#include "play/play_commands.h"
#include "progress/level_manager.h"
#include "services/game_manager.h"
#include "support/files.h"
#include "testing/app_test.h"

namespace lanternfold {
namespace {

using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using Names = std::vector<std::string>;

// clang-format off
const Names kGameScenes{
    "MainMenu", "LNFLevelSelectMenu", "LevelSelectNew", "LevelSelect", "LNFHowToPlay",
    "LNFRulesInfo", "LNFTipsInfo", "LNFToolsInfo", "LNFPrivacy", "Settings", "GameplaySettings",
    "GameplaySettings2", "SettingsPresets", "VideoSettings", "ThemeSettings", "ProgressSettings",
    "SyncSettings"};
const Names kEditorScenes{
    "EditorMainMenu", "EditorProjectSelector", "EditorPuzzleEditor", "EditorPuzzleGenerator",
    "EditorPuzzleAnalyzer", "EditorPuzzleHints", "EditorLevelSelectNew", "Settings"};
// clang-format on

constexpr int kEventsInAMenu = 60;
constexpr int kEventsInALevel = 300;
constexpr int kEventsInAnEditorScene = 150;
constexpr int kLevelsInARound = 10;

// An unset variable gives `otherwise`; text that does not start with a number gives 0, as
// std::atoi does.
int FromEnvironment(const char* name, int otherwise) {
  const char* const value = std::getenv(name);
  return value ? std::atoi(value) : otherwise;
}

// A round sets the monkey down in each scene in turn, from where it wanders as it likes.
class MonkeyTest : public AppTest {
 protected:
  // The shared generator starts from the same seed as the test's own and the monkey's.
  void SetUp() override { SharedRandom().Seed(seed_); }

  void TearDown() override {
    const Monkey::Tally& tally = monkey_.GetTally();
    // Printed for passing runs too, so that a run can be repeated by setting
    // LANTERNFOLD_MONKEY_SEED to this seed.
    std::cout << "Seed " << seed_ << ": " << tally.events << " events in " << tally.actions
              << " actions, " << tally.levelsPlayed.size() << " levels, " << tally.wins
              << " wins; found its own way into " << ::testing::PrintToString(tally.scenesEntered)
              << std::endl;
    AppTest::TearDown();
  }

  void Play(const std::string& place, int events) {
    monkey_.Play(events);
    // Failures are gathered over the whole burst, so the message gives the place it began and the
    // running count of events, not the exact input.
    EXPECT_THAT(TakeHookFailures(), IsEmpty())
        << "from " << place << ", by event " << monkey_.GetTally().events;
  }

  void Visit(const std::string& scene, int events) {
    // The previous burst may have stopped in the middle of a scene change, which has to end before
    // another scene is opened.
    FinishSceneChange();
    GetStage().OpenScene(scene);
    Play(scene, events);
  }

  void PlayShippedLevel(const std::string& level) {
    FinishSceneChange();
    // The level must belong to a pack, as both lookups are dereferenced unchecked. Names from
    // ShuffledLevels come out of the packs themselves.
    const LevelSelect& pack = *LevelManager::instance->GetLevelSelectContainingLevel(level);
    Choose(pack);
    PlayLevel(pack, *pack.FindLevel(level), LevelStart::FromSave);
    FinishSceneChange();
    Frames(2);
    // Without this check, a launch that failed would go unnoticed and the burst would be spent in
    // some other scene.
    EXPECT_TRUE(Find<PlayCommands>() && LevelLaunch::current.levelName == level) << level;
    Play(level, kEventsInALevel);
  }

  void FinishSceneChange() {
    // A failed assertion leaves only this helper. The caller carries on, with the failure
    // recorded.
    ASSERT_TRUE(AdvanceUntil([] { return !GameManager::IsSceneChangePending(); }));
  }

  static void Choose(const LevelSelect& pack) {
    LevelSelect::loadLevelSelectID = LevelSelect::CURRENT_LEVEL_SELECT_ID = pack.levelSelectID;
  }

  Names ShuffledLevels() {
    Names levels;
    for (const LevelSelect* pack : LevelManager::instance->GetLevelSelects()) {
      for (const LevelInfo& level : pack->levels) levels.push_back(level.levelName);
    }
    random_.Shuffle(levels);
    return levels;
  }

  // Members are initialized in the order they are declared, so seed_ has to stand above random_
  // and monkey_, which read it.
  const int seed_ = FromEnvironment("LANTERNFOLD_MONKEY_SEED", 1);
  const int rounds_ = FromEnvironment("LANTERNFOLD_MONKEY_ROUNDS", 1);
  Random random_ = Random(seed_);
  Monkey monkey_ = Monkey(*this, seed_);
};

TEST_F(MonkeyTest, TheGameSurvives) {
  Launch();
  const Names levels = ShuffledLevels();
  // Counts on across rounds, so each round plays the next ten levels and starts over at the end of
  // the list. With 25 levels, the third round would play 20 to 24 and then 0 to 4.
  size_t dealt = 0;
  for (int round = 0; round < rounds_; ++round) {
    for (const std::string& scene : kGameScenes) {
      Choose(*random_.Pick(LevelManager::instance->GetLevelSelects()));
      Visit(scene, kEventsInAMenu);
    }
    for (int i = 0; i < kLevelsInARound; ++i) PlayShippedLevel(levels[dealt++ % levels.size()]);
  }
  // The tally spans all rounds, and scenes beyond the list are allowed.
  EXPECT_THAT(monkey_.GetTally().scenesUsed, IsSupersetOf(kGameScenes));
}

TEST_F(MonkeyTest, TheEditorSurvives) {
  Launch(GameID::Dune);
  for (int round = 0; round < rounds_; ++round) {
    for (const std::string& scene : kEditorScenes) {
      // Whichever project the monkey is in has a puzzle to list, hint and play.
      const Project project = Project::Current();
      ASSERT_TRUE(project.CreateFolders());
      ASSERT_TRUE(WriteFileAtomically(project.SavedPuzzlesFolder() + "/ready.txt",
                                      platform.LoadText("Puzzles/Thermo/thermo_01").value()));
      // Even rounds, and so a single default round, choose the saved puzzles. Odd rounds leave the
      // choice as it stands.
      if (round % 2 == 0) PE_LevelSelectHelper::ChooseSavedPuzzles();
      Visit(scene, kEventsInAnEditorScene);
    }
    // The puzzle editor gets a further, longer burst each round: 10 * 150 = 1500 events.
    Visit("EditorPuzzleEditor", 10 * kEventsInAnEditorScene);
  }
  EXPECT_THAT(monkey_.GetTally().scenesUsed, IsSupersetOf(kEditorScenes));
}

}  // namespace
}  // namespace lanternfold
