/*
 * Drives scene changes, edition defaults, platform requests and the frame rate through the app's
 * shared managers. The tests boot an edition, put bare scenes on the stage where they need some,
 * and then advance time to see what the managers did. Much of the state is reached through static
 * calls and singleton instances, so a boot comes before any of them is used. Scene changes and
 * fades take effect as frames run, not within the call that asks for them.
 */
#include "services/game_manager.h"

#include "engine/camera.h"
#include "engine/stage.h"
#include "services/frame_manager.h"
#include "services/puzzle_preview_overlay.h"
#include "services/resolution_manager.h"
#include "services/settings_manager.h"
#include "services/theme/theme_manager.h"
#include "testing/app_test.h"

namespace lanternfold {
namespace {

class GameManagerTest : public AppTest {
 protected:
  void AddEmptyScenes(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      GetStage().AddScene(name, [](SceneObject& scene) { AddFadeOverlay(scene).HideOverlay(); });
    }
  }
};

TEST_F(GameManagerTest, TheEditionNamesTheScene) {
  const struct {
    GameID edition;
    const char *asked, *loaded, *previous;
  } cases[] = {{GameID::Lanternfold, "MainMenu", "MainMenu", "Start"},
               {GameID::Lanternfold, "LevelSelectMenu", "LNFLevelSelectMenu", "Start"},
               {GameID::Dune, "VideoSettings", "VideoSettings", "Start"},
               {GameID::Dune, "MainMenu", "EditorMainMenu", "Boot"},
               {GameID::Juniper, "HowToPlay", "JuniperHowToPlay", "Start"},
               {GameID::Fern, "LevelSelectMenu", "Start", "Start"}};
  for (const auto& [edition, asked, loaded, previous] : cases) {
    Boot(edition);
    AddEmptyScenes({"Puzzle", "Start", loaded});
    // Passing through Puzzle first gives the manager an older scene to remember, so a stale
    // previous scene would read Puzzle instead of Start.
    GameManager::LoadScene("Puzzle");
    Frames();
    Open("Start");
    GameManager::LoadScene(asked);
    Frames();
    EXPECT_EQ(GameManager::GetCurrentScene(), loaded);
    EXPECT_EQ(GameManager::GetPreviousScene(), previous);
  }
}

// The return value tells whether the request was taken. At 0.1 s the fade to Settings is still
// under way, so the request for Puzzle is refused and does not replace the target.
TEST_F(GameManagerTest, OnlyTheFirstRequestOfAFadeCounts) {
  Boot();
  AddEmptyScenes({"MainMenu", "Settings", "Puzzle"});
  Open("MainMenu");
  EXPECT_TRUE(GameManager::FadeToScene("Settings"));
  Advance(0.1);
  EXPECT_FALSE(GameManager::FadeToScene("Puzzle"));
  EXPECT_EQ(CurrentSceneName(), "MainMenu");
  Settle();
  EXPECT_EQ(CurrentSceneName(), "Settings");
  EXPECT_FALSE(GameManager::IsSceneChangePending());
}

TEST_F(GameManagerTest, AMissingSceneLeavesThisOneUsable) {
  Boot();
  AddEmptyScenes({"MainMenu"});
  Open("MainMenu");
  // The black plate lies under the pixel that is read, so the theme's background colour there
  // means that the overlay covers the scene, and black means that it has cleared again.
  SceneRoot().AddChild().Add<SpriteRenderer>(Sprite::Plate(), kBlack);
  GameManager::FadeToScene("Nowhere");
  Advance(0.2);
  EXPECT_EQ(PixelAt({}), CurrentTheme().background);
  Settle();
  EXPECT_EQ(PixelAt({}), kBlack);
  EXPECT_FALSE(GameManager::IsSceneChangePending());
}

// After 0.1 s of a one second fade out, the alpha has to be a little below where it turned. A fade
// that restarted from full would be above that value, and one that jumped to clear would be below
// half of it.
TEST_F(GameManagerTest, AFadeTurnsBackFromWhereItIs) {
  Boot();
  AddEmptyScenes({"MainMenu"});
  Open("MainMenu");
  auto& overlay = *Find<PuzzlePreviewOverlay>();
  const auto alpha = [&] { return overlay.Object().Get<SpriteRenderer>()->GetColor().a; };
  overlay.ShowOverlay(1, 1);
  Advance(0.3);
  const float reached = alpha();
  overlay.HideOverlay(1, 0);
  Advance(0.1);
  EXPECT_LT(alpha(), reached);
  EXPECT_GT(alpha(), reached / 2);
}

TEST_F(GameManagerTest, TheVersionCodeIsTheEditionsUnlessADeveloperRunsIt) {
  Boot(GameID::Hazel);
  EXPECT_EQ(SettingsManager::GetVersionCode(), "april2022");
  Boot(GameID::Dune);
  EXPECT_EQ(SettingsManager::GetVersionCode(), "");
  // The flag is looked at on each call, so it takes effect without another boot.
  GameManager::DEVELOPER_MODE = true;
  EXPECT_EQ(SettingsManager::GetVersionCode(), "DEVELOPER BUILD");
}

TEST_F(GameManagerTest, EditionsDifferInTheirDefaults) {
  const auto defaultsOf = [&](GameID edition) {
    Boot(edition);
    SettingsManager::instance->WebAppSettings();
    SettingsManager::instance->DefaultSettings();
    // Returns a copy, so a later boot cannot change the values being compared.
    return Settings(*SettingsManager::instance);
  };
  constexpr auto kUnderNine = Settings::EraserPosition::UnderNine;
  EXPECT_EQ(defaultsOf(GameID::Lanternfold), Settings{});
  // Whole settings are compared, so a default that differs in a field not named here fails as
  // well.
  EXPECT_EQ(defaultsOf(GameID::Aster), (Settings{.highlightArea = Settings::HighlightArea::Off,
                                                 .eraserPosition = kUnderNine}));
  EXPECT_EQ(defaultsOf(GameID::Hazel),
            (Settings{.defaultNoteType = Settings::DefaultNoteType::Center,
                      .eraserPosition = kUnderNine}));
  EXPECT_EQ(defaultsOf(GameID::Juniper).highlightNumber, Settings::HighlightNumber::Off);
  // Has to be set before the call below, which boots and then takes the default from the
  // platform's state.
  platform.fullScreen = true;
  EXPECT_EQ(defaultsOf(GameID::Dune).fullscreenMode, Settings::FullscreenMode::Fullscreen);
}

TEST_F(GameManagerTest, TheFirstCopyKeepsTheScreenAwake) {
  Boot();
  EXPECT_EQ(platform.screenAwakeRequests, 1);
  // A second manager must neither repeat the platform request nor replace the instance, so the
  // edition stays the first one's.
  SceneRoot().AddChild().Add<GameManager>(GameID::Aster);
  Frames();
  EXPECT_EQ(platform.screenAwakeRequests, 1);
  EXPECT_EQ(GameManager::instance->gameID, GameID::Lanternfold);
}

TEST_F(GameManagerTest, TheRotationLockIsReadAgainOnReturn) {
  Boot();
  EXPECT_EQ(platform.orientations, (AllowedOrientations{true, false, false, false}));
  SetPaused(true);
  // Changed while the app is paused, so the new orientations can only come from reading the lock
  // again on return.
  platform.autorotation = true;
  SetPaused(false);
  EXPECT_EQ(platform.orientations, (AllowedOrientations{true, false, true, true}));
}

TEST_F(GameManagerTest, FramesIdleUnlessSomethingAsksForMore) {
  Boot();
  EXPECT_FALSE(GetStage().FollowsDisplay());
  FrameManager::RequestFullFramerate(1);
  Advance(0.5);
  // This request would end at 0.7 s, but the one second request before it still has to count. The
  // full rate holds at 1.05 s and is gone at 1.15 s.
  FrameManager::RequestFullFramerate(0.2f);
  Advance(0.55);
  EXPECT_TRUE(GetStage().FollowsDisplay());
  Advance(0.1);
  EXPECT_FALSE(GetStage().FollowsDisplay());

  SceneRoot().Add<FrameManagerUtilities>().RequestFullFramerate(0.5f);
  Advance(0.5);
  EXPECT_TRUE(GetStage().FollowsDisplay());

  // The held pointer alone has to keep the full rate, as the half second request runs out during
  // this wait.
  PointerDown();
  Advance(1);
  EXPECT_TRUE(GetStage().FollowsDisplay());
  PointerUp();
  // With the pointer up again, the quality setting takes over as the reason for the full rate.
  SettingsManager::instance->performance = Settings::PerformanceSetting::Quality;
  Advance(1);
  EXPECT_TRUE(GetStage().FollowsDisplay());
}

TEST_F(GameManagerTest, AResizeIsBroadcastOnce) {
  // Implementing the interface is enough to be told, as the component registers nowhere. It is
  // added after the boot, so broadcasts during the boot are not counted.
  struct Counter : Component, IOnResolutionChanged {
    void OnResolutionChanged() override { ++count; }
    int count = 0;
  };
  Boot();
  const auto& counter = SceneRoot().Add<Counter>();
  Resize(kLaptop);
  Resize(kPhone);
  EXPECT_EQ(counter.count, 1);
  EXPECT_FLOAT_EQ(ResolutionManager::instance->GetAspect(), Camera::Aspect());
}

}  // namespace
}  // namespace lanternfold
