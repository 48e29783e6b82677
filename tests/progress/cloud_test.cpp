#include <filesystem>

#include "progress/cloud/cloud_manager.h"
#include "progress/cloud/folder_cloud_store.h"
#include "progress/cloud/on_cloud_sync.h"
#include "progress/storage_test.h"

namespace lanternfold {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Optional;

constexpr char kWarmKey[] = "cloud/completed_levels_warm.txt";
constexpr char kRecentKey[] = "cloud/recently_played_level_save.txt";

struct SyncCounter : Component, IOnCloudSync {
  int count = 0;
  void OnCloudSync() override { ++count; }
};

class Cloud : public StorageTest {
 protected:
  // Moves to the data folder of a device whose "cloud" links to the one shared folder.
  void UseDevice(const std::string& name) {
    Quit();
    const std::string shared = platform.Home() + "/shared";
    platform.dataFolder = platform.Home() + "/" + name;
    CreateFolders(shared);
    CreateFolders(platform.dataFolder);
    if (!PathExists(PathOf("cloud"))) fs::create_directory_symlink(shared, PathOf("cloud"));
  }

  void WaitForTheNextLook() { Skip(FolderCloudStore::kSecondsBetweenLooks + 0.1); }

  static std::string SaveText(const std::string& level, int timestamp) {
    return "levelName:" + level + "\ntimestamp:" + std::to_string(timestamp);
  }
};

TEST_F(Cloud, WithoutTheFolderEverythingStaysLocal) {
  Boot();
  PlayAndSave("red_2", 5);
  Storage().OnLevelWon("red_1", 50);
  WaitForTheNextLook();
  EXPECT_FALSE(PathExists(PathOf("cloud")));
  EXPECT_FALSE(CloudManager::instance->hasSynced);

  // A folder made later is picked up on the way back to the game.
  CreateFolders(PathOf("cloud"));
  SetPaused(true);
  SetPaused(false);
  Frames();
  EXPECT_EQ(File(kWarmKey), "red_1:50");
}

TEST_F(Cloud, TwoDevicesConvergeAndThenGoQuiet) {
  UseDevice("desk");
  Put("LNFSaveData.txt", "red_1:120\nred_2:-1\nblue_1:30\n");
  Boot();
  PlayAndSave("red_3", 5);

  UseDevice("laptop");
  Put("LNFSaveData.txt", "red_1:90\nred_2:300\ngreen_1:0\n");
  Boot();
  EXPECT_EQ(File("LNFSaveData.txt"), "red_1:90\nred_2:300\ngreen_1:0\nblue_1:30\n");
  EXPECT_EQ(LevelSelect::lastPlayed, "red_3");
  EXPECT_THAT(File("red_3.txt"), Optional(HasSubstr("value:5")));

  // The same times in an order that neither device would write.
  const std::string settled = "blue_1:30,red_2:300,red_1:90";
  EXPECT_TRUE(SameTimes(ReadCloudTimes(File(kWarmKey).value()), ReadCloudTimes(settled)));
  Put(kWarmKey, settled);
  for (const char* device : {"desk", "laptop", "desk"}) {
    UseDevice(device);
    Boot();
    WaitForTheNextLook();
    EXPECT_EQ(File(kWarmKey), settled);
  }
  EXPECT_EQ(File("LNFSaveData.txt"), "red_1:90\nred_2:300\nblue_1:30\ngreen_1:0\n");
}

TEST_F(Cloud, OnlyChangesMadeElsewhereAreAnnounced) {
  UseDevice("desk");
  Boot();
  PlayAndSave("red_2", 5);
  const SyncCounter& syncs =
      Instantiate<SyncCounter>([](SceneObject& root) { root.Add<SyncCounter>(); });
  Storage().OnLevelWon("red_1", 50);
  WaitForTheNextLook();
  EXPECT_EQ(syncs.count, 0);
  EXPECT_EQ(File(kRecentKey), "");

  Put(kWarmKey, "red_1:0,damaged,blue_1:400000");
  WaitForTheNextLook();
  WaitForTheNextLook();
  EXPECT_EQ(syncs.count, 1);
  EXPECT_EQ(File("LNFSaveData.txt"), "red_1:50\nblue_1:259200\n");
  EXPECT_EQ(File(kWarmKey), "red_1:50,blue_1:259200");
}

TEST_F(Cloud, AWinKeepsWhatAnotherDeviceJustWroteButErasingOverwrites) {
  UseDevice("desk");
  Boot();
  Put(kWarmKey, "blue_1:30");
  Storage().OnLevelWon("red_1", 50);
  EXPECT_EQ(File(kWarmKey), "red_1:50,blue_1:30");
  WaitForTheNextLook();
  EXPECT_EQ(Storage().GetCompletionTime("blue_1"), 30);

  PlayAndSave("red_2", 5);
  Storage().RemoveSaveData(*Storage().GetLevelSelect("red"));
  CloudManager::instance->SaveDataToCloud("completed_levels_warm");
  Storage().SaveData();
  Restart();
  EXPECT_EQ(File(kWarmKey), "blue_1:30");
  EXPECT_EQ(File("LNFSaveData.txt"), "blue_1:30\n");
  EXPECT_FALSE(Storage().DoesLevelHaveSaveFile("red_2"));
}

TEST_F(Cloud, AnOlderSaveNeverReplacesANewerOne) {
  UseDevice("desk");
  Put("LNFSaveSettings.txt", "lastPlayed:red_1");
  Put("red_1.txt", SaveText("red_1", 200));
  Put(kRecentKey, SaveText("red_2", 100));
  Boot();
  EXPECT_EQ(LevelSelect::lastPlayed, "red_1");
  EXPECT_FALSE(Storage().DoesLevelHaveSaveFile("red_2"));

  Put(kRecentKey, SaveText("red_1", 150));
  WaitForTheNextLook();
  EXPECT_EQ(Storage().GetTimeStampSaveFile("red_1"), 200);

  Put(kRecentKey, SaveText("of_no_pack", 300));
  WaitForTheNextLook();
  EXPECT_TRUE(Storage().DoesLevelHaveSaveFile("of_no_pack"));
  EXPECT_EQ(LevelSelect::lastPlayed, "red_1");
}

TEST_F(Cloud, SavingUploadsTheRunningLevelWhateverArrivedMeanwhile) {
  UseDevice("desk");
  Boot();
  PlayAndSave("red_1", 5);
  Put(kRecentKey, SaveText("blue_1", 999'999'999));
  WaitForTheNextLook();
  ASSERT_EQ(LevelSelect::lastPlayed, "blue_1");

  Storage().SaveLevel();
  EXPECT_EQ(LevelSelect::lastPlayed, "red_1");
  EXPECT_EQ(File(kRecentKey), Storage().GetLevelSaveFileString("red_1"));
}

TEST_F(Cloud, TheEditorEditionHasNoCloud) {
  UseDevice("desk");
  Boot(GameID::Dune);
  PlayAndSave("draft", 5);
  Storage().OnLevelWon("draft", 50);
  EXPECT_EQ(File("duneSaveData.txt"), "draft:50\n");
  EXPECT_TRUE(ListFiles(PathOf("cloud")).empty());
}

}  // namespace
}  // namespace lanternfold
