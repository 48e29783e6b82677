#pragma once

#include <gmock/gmock.h>

#include "progress/level_manager.h"
#include "services/notifications/popup_notification.h"
#include "support/files.h"
#include "testing/app_test.h"

namespace lanternfold {

// Stands in for the puzzle scene's board, which hands its save to the storage.
struct FakeBoard : Component {
  std::string levelId;
  LevelSave content;

  LevelSave Save() const {
    LevelSave save = content;
    save.levelName = levelId;
    return save;
  }
  void SaveLevel() const { LevelManager::instance->SaveLevel(Save()); }
  void LoadLevel() {
    LevelManager::instance->LoadLevel(levelId, [this](const std::optional<LevelSave>& stored) {
      if (stored) content = *stored;
      return Save();
    });
  }
  void OpenLevelAfresh() const { LevelManager::instance->OpenLevelAfresh(Save()); }
};

// The app over a small catalogue: the packs "red" and "blue" share the cloud group "warm".
class StorageTest : public AppTest {
 protected:
  StorageTest() {
    platform.texts["Packs/catalogue"] =
        "// pack:commented\n"
        "group:Colours\n"
        "pack:red\ntitle:Red: the first\ncloudGroup:warm\nshowRulesOnStartup:true\n"
        "pack:green\ntitle:Green\n"
        "about:About colours\ntitle:Colours\ntext:One.\ntext:Two.\n"
        "group:More\n"
        "pack:blue\ncloudGroup:warm\n";
    platform.texts["Packs/red"] =
        "level: red_1\ndifficulty:3\n"
        "level:red_2\ntitle:Dusk\ndifficulty:4\ngoldTime:60\n"
        "level:red_3\ndifficulty:4\nrequiredStars:7\n";
    platform.texts["Packs/green"] = "level:green_1\ndifficulty:11\n";
    platform.texts["Packs/blue"] = "level:blue_1\ndifficulty:1\n";
  }

  static LevelManager& Storage() { return *LevelManager::instance; }

  // Files by their names in the data folder.
  std::string PathOf(const std::string& name) const { return platform.dataFolder + "/" + name; }
  std::optional<std::string> File(const std::string& name) const {
    return ReadWholeFile(PathOf(name));
  }
  void Put(const std::string& name, std::string_view text) {
    ASSERT_TRUE(WriteFileAtomically(PathOf(name), text));
  }

  // The notifications that come up, each closed in turn.
  std::vector<std::string> NoticesShown() {
    std::vector<std::string> texts;
    for (Settle(); auto* panel = Find<PopupNotification>(); Settle()) {
      texts.push_back(panel->titleText->GetText() + ": " + panel->text->GetText());
      ClickText("Close");
    }
    return texts;
  }

  FakeBoard& OpenBoard(const std::string& levelId) {
    Open([](SceneObject& scene) { scene.Add<FakeBoard>(); });
    FakeBoard& board = *Find<FakeBoard>();
    board.levelId = levelId;
    return board;
  }

  // The board that the scene shows.
  static FakeBoard& Board() { return *Find<FakeBoard>(); }

  void PlayAndSave(const std::string& levelId, int digit) {
    OpenBoard(levelId).content.cells = {{.position = {1, 1}, .value = digit}};
    Board().SaveLevel();
  }
};

}  // namespace lanternfold
