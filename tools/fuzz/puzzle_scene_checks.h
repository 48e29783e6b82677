/*
 * Drives one headless app through the puzzle and miniature scenes with each text that parses, then
 * runs the analyser on the parsed grid. The app lives as long as the check, so its state carries
 * over from one text to the next. Failures inside hooks are collected by the app and raised after
 * both scenes have run.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "analyser/pe_puzzle_analysis.h"
#include "engine/stage.h"
#include "fuzz/require.h"
#include "menus/miniature/level_select_puzzle_grid.h"
#include "model/puzzle/format_error.h"
#include "play/puzzle_manager.h"
#include "progress/level_select.h"
#include "testing/headless_app.h"

namespace lanternfold::fuzz {

// A puzzle text that parses can be played, pictured, hinted and analysed, or is turned away in good
// order: nothing crashes, and no exception ends a hook.
class PuzzleSceneCheck {
 public:
  PuzzleSceneCheck() {
    app_.Boot(GameID::Lanternfold, kSmallScreen);
    LevelSelect::CURRENT_LEVEL_SELECT_ID = kPack;
    LevelLaunch::current.levelName = kLevel;
    // Where a puzzle that cannot be built leaves for.
    app_.GetStage().AddScene("LevelSelectNew", [](SceneObject&) {});
    // Picture relies on this scene holding a LevelSelectPuzzleGrid, which it looks up without a
    // null check.
    app_.GetStage().AddScene("Miniature", [](SceneObject& scene) {
      scene.AddChild().SetScale(8).Add<LevelSelectPuzzleGrid>();
    });
  }

  void operator()(std::string_view text) {
    std::shared_ptr<PuzzleGrid> puzzle;
    // Parsing first separates a refusal, which is fine, from trouble later on: past this point a
    // FormatError is no longer caught.
    try {
      puzzle = PuzzleGrid::ParsePuzzleGrid(text);
    } catch (const FormatError&) {
      return;
    }
    const auto isListed = [](std::string_view id) { return id == kPack; };
    // The level and pack are constant, so each text replaces the one before it under the same
    // path.
    app_.platform.texts[PuzzleGrid::GetFilePath(kLevel, GameID::Lanternfold, kPack, isListed)] =
        text;
    Play();
    Picture();
    for (const std::string& failure : app_.TakeHookFailures()) Require(false, failure.c_str());
    PE_PuzzleAnalysis().AnalyzePuzzle(PE_PuzzleGrid::ConvertPuzzleGrid(*puzzle));
  }

 private:
  static constexpr const char* kPack = "classic";
  static constexpr const char* kLevel = "fuzzed";
  static constexpr Resolution kSmallScreen{320, 200};

  void Play() {
    app_.GetStage().OpenScene("Puzzle");
    app_.Frames(2);
    auto* const manager = Find<PuzzleManager>();
    // The puzzle scene may have been left for the level select by now, and then there is nothing
    // to play.
    if (!manager) return;
    manager->GetSmartHint();
    manager->SelectAllCells(true);
    manager->OnNumberSelected(1);
    manager->OnHighlightingChanged();
    app_.Frames();
    app_.Paint();
  }

  void Picture() {
    app_.GetStage().OpenScene("Miniature");
    Find<LevelSelectPuzzleGrid>()->SetupGrid({.levelName = kLevel}, kWhite);
    app_.Frames();
    app_.Paint();
  }

  HeadlessApp app_;
};

}  // namespace lanternfold::fuzz
