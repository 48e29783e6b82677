/*
 * Gives the level screen tests a small pack of their own and short ways to act on it. AddPack
 * names the levels, stores a default puzzle for each and makes the pack current; SetPuzzle,
 * Complete and WriteSave then change what the screens will find. Call them after AddPack and,
 * unless a refresh follows, before the scene is opened. Viewer, Card and Offset need an open list.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/stage.h"
#include "menus/levels/level_select_container.h"
#include "menus/levels/level_select_preview.h"
#include "menus/levels/level_select_viewer.h"
#include "progress/level_manager.h"
#include "support/files.h"
#include "testing/app_test.h"

namespace lanternfold {

// The level screens over a pack of the test's own, whose levels are "level_1", "level_2"...
class LevelListTest : public AppTest {
 protected:
  // A valid grid with a given in every third cell, followed by `extraLines`.
  static std::string PuzzleText(int size = 9, const std::string& extraLines = "") {
    // The digit pattern shifts by 3 from row to row and by one more from band to band, which keeps
    // columns and boxes free of repeats. For size 9, rows 1, 2 and 4 start with 1, 4 and (9 + 1) %
    // 9 + 1 = 2. The size must be a multiple of 3, as size / 3 is the height of a box.
    std::string text = "style:classic\n";
    for (int row = 0; row < size; ++row) {
      for (int column = 0; column < size; ++column) {
        const int digit = (row * 3 + row / (size / 3) + column) % size + 1;
        text += "cell:" + std::to_string(row + 1) + ":" + std::to_string(column + 1) + ":" +
                std::to_string(digit) + ((row + column) % 3 == 0 ? ":true\n" : ":false\n");
      }
    }
    return text + extraLines;
  }

  static std::string NameOf(int number) { return "level_" + std::to_string(number); }
  static LevelManager& Progress() { return *LevelManager::instance; }

  LevelSelect& AddPack(std::vector<LevelInfo> levels) {
    int number = 0;
    for (LevelInfo& level : levels) {
      // Replaces whatever name the caller gave, and the puzzle stored next replaces an earlier one
      // of that number.
      level.levelName = NameOf(++number);
      SetPuzzle(number, PuzzleText());
    }
    LevelSelect::loadLevelSelectID = LevelSelect::CURRENT_LEVEL_SELECT_ID = "trial";
    // The result refers to the pack held by the manager, so a test can still change its levels
    // through it.
    return Progress().AddPack({.levelSelectID = "trial", .title = "Trial", .levels = levels});
  }

  void SetPuzzle(int number, std::string text) {
    platform.texts["Puzzles/Trial/" + NameOf(number)] = std::move(text);
  }
  void Complete(int number, int seconds = 100) {
    Progress().UpdateCompletedLevel(NameOf(number), seconds);
  }
  void WriteSave(int number, int seconds) {
    ASSERT_TRUE(WriteFileAtomically(platform.dataFolder + "/" + NameOf(number) + ".txt",
                                    "time:" + std::to_string(seconds) + "\n"));
  }

  // Catches the hand-over without building a board.
  void StubPuzzleScene() {
    GetStage().AddScene("Puzzle", [](SceneObject&) {});
  }

  void OpenList() { Open("LevelSelectNew"); }
  static LevelSelectViewer& Viewer() { return *Find<LevelSelectViewer>(); }
  static float Offset() { return Find<LevelSelectContainer>()->Offset(); }
  static LevelSelectPreview& Card(int number) {
    // The number must belong to a card in the list, because the search result is dereferenced
    // unchecked.
    return **std::ranges::find(Viewer().Previews(), NameOf(number),
                               [](auto* card) { return card->Info().levelName; });
  }
  void Tap(int number) { Click(Card(number).Object()); }

  static std::vector<std::string> OpenCards() {
    std::vector<std::string> open;
    for (const auto* card : Viewer().Previews()) {
      if (card->IsDisplayed()) open.push_back(card->Info().levelName);
    }
    return open;
  }
};

}  // namespace lanternfold
