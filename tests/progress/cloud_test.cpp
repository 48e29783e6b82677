#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "progress/cloud/cloud_manager.h"
#include "progress/cloud/folder_cloud_store.h"
#include "progress/cloud/on_cloud_sync.h"
#include "progress/lock_holder.h"
#include "progress/storage_test.h"
#include "support/debug_log.h"
#include "support/file_lock.h"
#include "support/text.h"

namespace lanternfold {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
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

TEST_F(Cloud, AWriteAbandonedLongAgoIsRemovedFromTheSharedFolder) {
  UseDevice("desk");
  const std::string abandoned = std::string(kWarmKey) + ".4242.partial";
  const std::string recent = std::string(kWarmKey) + ".4343.partial";
  Put(abandoned, "red_1:5,");
  Put(recent, "red_1:6,");
  fs::last_write_time(PathOf(abandoned), fs::file_time_type::clock::now() - std::chrono::hours(2));
  Boot();
  EXPECT_FALSE(PathExists(PathOf(abandoned)));
  // Another device may be writing it now.
  EXPECT_TRUE(PathExists(PathOf(recent)));
}

// Two days old, when the game starts: the game's own leftovers go, in the data folder and in the
// shared one, and nothing else does, nor one whose writer still runs.
TEST_F(Cloud, OnlyTheGamesOwnAbandonedWritesAreRemoved) {
  UseDevice("desk");
  const std::string live = "LNFSaveSettings.txt.777.partial";
  const std::string liveShared = std::string(kWarmKey) + ".778.partial";
  const struct {
    std::string name;
    bool isRemoved;
  } kCases[] = {
      {"cloud/holiday.mp4.partial", false},
      {"cloud/holiday.mp4.4242.partial", false},
      {"cloud/notes.txt.4242.partial", false},  // Text, but no key of the game.
      {std::string(kWarmKey) + ".partial", false},
      {std::string(kWarmKey) + ".42a.partial", false},
      {std::string(kWarmKey) + ".4242.partial", true},
      {std::string(kRecentKey) + ".4242.partial", true},
      {"holiday.mp4.partial", false},
      {"holiday.mp4.4242.partial", false},
      {"LNFSaveData.txt.partial", false},
      {"LNFSaveData.txt.4242.partial", true},
      {"red_1.txt.4242.partial", true},
      {"red_1.txt.4242.waiting.4343.partial", true},  // What a quit kept, cut short.
      {"LNFSaveData.txt.4242.erasing.4343.partial", true},
      {"holiday.mp4.4242.waiting.4343.partial", false},
      {live, false},
      {liveShared, false},
  };
  for (const auto& leftover : kCases) Put(leftover.name, "red_1:5");
  LockHolder writer({PathOf(live), PathOf(liveShared)});
  ASSERT_TRUE(writer.IsHolding());
  for (const auto& leftover : kCases)
    fs::last_write_time(PathOf(leftover.name),
                        fs::file_time_type::clock::now() - std::chrono::hours(48));
  Boot();
  for (const auto& leftover : kCases)
    EXPECT_EQ(PathExists(PathOf(leftover.name)), !leftover.isRemoved) << leftover.name;
}

// The link is made before its target, as a newcomer does; the game takes up the target at the
// first look that finds it.
TEST_F(Cloud, ASharedFolderMadeWhileTheGameRunsIsTakenUpAtTheNextLook) {
  const std::string shared = platform.Home() + "/not-yet";
  fs::create_directory_symlink(shared, PathOf("cloud"));
  Put("LNFSaveData.txt", "red_1:50\n");
  Boot();
  WaitForTheNextLook();
  EXPECT_FALSE(CloudManager::instance->hasSynced);
  CreateFolders(shared);
  Put(kRecentKey, SaveText("red_2", 100));
  WaitForTheNextLook();
  EXPECT_TRUE(CloudManager::instance->hasSynced);
  EXPECT_EQ(File(kWarmKey), "red_1:50");
  EXPECT_TRUE(Storage().DoesLevelHaveSaveFile("red_2"));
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
  // The win is of another level, so red_2 is still there to continue.
  EXPECT_EQ(File(kRecentKey), Storage().GetLevelSaveFileString("red_2"));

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
  CloudManager::instance->ErasePackProgress(*Storage().GetLevelSelect("red"));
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

TEST_F(Cloud, SavingUploadsTheRunningLevelUnlessANewerSaveArrivedMeanwhile) {
  UseDevice("desk");
  Boot();
  PlayAndSave("red_1", 5);
  Put(kRecentKey, SaveText("blue_1", 999'999'999));
  WaitForTheNextLook();
  ASSERT_EQ(LevelSelect::lastPlayed, "blue_1");

  Board().SaveLevel();
  EXPECT_EQ(LevelSelect::lastPlayed, "red_1");
  EXPECT_EQ(File(kRecentKey), SaveText("blue_1", 999'999'999));

  Put(kRecentKey, SaveText("blue_1", 100));
  Board().SaveLevel();
  EXPECT_EQ(File(kRecentKey), Storage().GetLevelSaveFileString("red_1"));
}

// The laptop's clock runs a day ahead. The desk continues the laptop's save while the laptop
// keeps the level open without a move; then both start again.
TEST_F(Cloud, AContinuedSaveWinsWhateverTheClocksSay) {
  constexpr std::int64_t kDay = 24 * 60 * 60;
  const auto digits = [](int count) {
    std::vector<SavedCell> cells;
    for (int column = 1; column <= count; ++column) cells.push_back({{1, column}, column});
    return cells;
  };
  const auto countDigits = [](const std::string& saveText) {
    return ReadLevelSave(saveText).cells.size();
  };
  platform.unixTimeAtStart += kDay;
  UseDevice("laptop");
  Boot();
  FakeBoard& laptop = OpenBoard("red_1");
  Board().OpenLevelAfresh();
  laptop.content.cells = digits(1);
  Board().SaveLevel();

  ASSERT_TRUE(AsAnotherCopy([&] {
    platform.unixTimeAtStart -= kDay;
    UseDevice("desk");
    Boot();
    FakeBoard& desk = OpenBoard("red_1");
    Board().LoadLevel();
    if (desk.content.cells != digits(1)) throw std::runtime_error("the laptop's save is missing");
    desk.content.cells = digits(6);
    Board().SaveLevel();
    Quit();
  }));
  Skip(31);
  Board().SaveLevel();
  WaitForTheNextLook();
  Board().SaveLevel();
  Restart();
  ASSERT_TRUE(AsAnotherCopy([&] {
    platform.unixTimeAtStart -= kDay;
    UseDevice("desk");
    Boot();
    WaitForTheNextLook();
  }));

  for (const char* device : {"laptop", "desk"}) {
    SCOPED_TRACE(device);
    platform.dataFolder = platform.Home() + "/" + device;
    EXPECT_EQ(countDigits(File("red_1.txt").value_or("")), 6u);
  }
}

// Another copy of the game, or another device's sync service, wrote the keys after this copy last
// looked. None of this copy's writes may undo that.
TEST_F(Cloud, AKeyWrittenSinceTheLastLookLosesNothing) {
  UseDevice("desk");
  Boot();
  Storage().OnLevelWon("red_1", 50);
  WaitForTheNextLook();

  Put(kWarmKey, "red_1:50,blue_1:30");
  Storage().RemoveSaveData(*Storage().GetLevelSelect("red"));
  CloudManager::instance->ErasePackProgress(*Storage().GetLevelSelect("red"));
  EXPECT_EQ(File(kWarmKey), "blue_1:30");

  // A win clears the store's save only when it is of the level won.
  PlayAndSave("red_2", 5);
  Put(kRecentKey, SaveText("red_3", 999'999'999));
  Storage().OnLevelWon("red_2", 70);
  EXPECT_EQ(File(kRecentKey), SaveText("red_3", 999'999'999));
  EXPECT_EQ(File(kWarmKey), "blue_1:30,red_2:70");

  WaitForTheNextLook();
  EXPECT_EQ(Storage().GetCompletionTime("blue_1"), 30);
  EXPECT_TRUE(Storage().DoesLevelHaveSaveFile("red_3"));
}

// Two copies of the game on one data folder with a shared folder: the other copy, a child
// process, erases a pack while this one runs and looks at the folder.
TEST_F(Cloud, AnErasedPackStaysErasedInTheOtherCopyAndTheSharedFolder) {
  UseDevice("desk");
  Put("LNFSaveData.txt", "red_1:50\nred_2:60\nblue_1:9\n");
  Boot();
  WaitForTheNextLook();
  ASSERT_THAT(File(kWarmKey), Optional(HasSubstr("red_1:50")));

  ASSERT_TRUE(AsAnotherCopy([&] {
    Storage().RemoveSaveData(*Storage().GetLevelSelect("red"));
    Storage().SaveData();
    CloudManager::instance->ErasePackProgress(*Storage().GetLevelSelect("red"));
  }));
  for (int look = 0; look < 3; ++look) WaitForTheNextLook();
  EXPECT_EQ(File(kWarmKey), "blue_1:9");
  EXPECT_EQ(File("LNFSaveData.txt"), "blue_1:9\n");
  EXPECT_FALSE(Storage().IsLevelCompleted("red_1"));

  // A win in this copy afterwards adds only itself.
  Storage().OnLevelWon("red_3", 70);
  EXPECT_EQ(File(kWarmKey), "blue_1:9,red_3:70");
  Restart();
  WaitForTheNextLook();
  EXPECT_EQ(File("LNFSaveData.txt"), "blue_1:9\nred_3:70\n");
}

// Another device reaches the shared folder only through its sync service, and its own progress
// still holds what was erased here, so it puts that back.
TEST_F(Cloud, AnotherDeviceThatStillHoldsErasedTimesPutsThemBack) {
  UseDevice("laptop");
  Put("LNFSaveData.txt", "red_1:50\nblue_1:9\n");
  Boot();
  WaitForTheNextLook();
  Put(kWarmKey, "blue_1:9");  // What the desk's erasure of "red" brought.
  WaitForTheNextLook();
  EXPECT_TRUE(
      SameTimes(ReadCloudTimes(File(kWarmKey).value_or("")), ReadCloudTimes("red_1:50,blue_1:9")));
  EXPECT_EQ(File("LNFSaveData.txt"), "red_1:50\nblue_1:9\n");
}

// A key of one group names a level of another pack's group, as an older version could write.
TEST_F(Cloud, AKeyTakesInOnlyTheLevelsOfItsOwnGroup) {
  UseDevice("desk");
  Put(kWarmKey, "red_1:50,green_1:40,of_no_pack:30");
  Boot();
  WaitForTheNextLook();
  EXPECT_TRUE(Storage().IsLevelCompleted("red_1"));
  EXPECT_FALSE(Storage().IsLevelCompleted("green_1"));
  EXPECT_FALSE(Storage().IsLevelCompleted("of_no_pack"));
  // What is not the group's stays in its key, for whoever put it there.
  Storage().OnLevelWon("blue_1", 9);
  EXPECT_TRUE(SameTimes(ReadCloudTimes(File(kWarmKey).value_or("")),
                        ReadCloudTimes("red_1:50,green_1:40,of_no_pack:30,blue_1:9")));
}

// Another program holds every lock of the data folder. The game starts with what is on disk,
// waits for none of the locks, and saves once they are free.
TEST_F(Cloud, LocksThatAnotherProgramHoldsStallNothing) {
  UseDevice("desk");
  Put("LNFSaveData.txt", "red_1:50\n");
  Put("LNFSaveSettings.txt", "sortingMode:1\n");
  Put(kWarmKey, "blue_1:30");
  std::vector<std::string> locks{PathOf("cloud.lock")};
  for (const char* file : {"LNFSaveData.txt", "LNFSaveMessages.txt", "LNFSaveSettings.txt"})
    locks.push_back(LockPathFor(PathOf(file)));
  LockHolder holder(locks);
  ASSERT_TRUE(holder.IsHolding());

  testing::internal::CaptureStderr();
  const auto start = std::chrono::steady_clock::now();
  Boot();
  Frames(3);
  EXPECT_TRUE(Storage().IsLevelCompleted("red_1"));
  EXPECT_EQ(LevelSelect::sortingMode, SortingMode::Difficulty);
  Storage().OnLevelWon("red_2", 70);
  Storage().SaveSettings();
  WaitForTheNextLook();
  // Waiting two seconds for each lock, as the game did, took over ten.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(File("LNFSaveData.txt"), "red_1:50\n");
  EXPECT_EQ(File(kWarmKey), "blue_1:30");

  holder.Release();
  Skip(0.3);
  Frames(2);
  const std::string told = testing::internal::GetCapturedStderr();
  const LevelTimes saved = ReadProgressFile(File("LNFSaveData.txt").value_or("")).times;
  EXPECT_TRUE(SameTimes(saved, ReadCloudTimes("red_1:50,red_2:70,blue_1:30")));
  EXPECT_TRUE(SameTimes(ReadCloudTimes(File(kWarmKey).value_or("")), saved));
  EXPECT_THAT(File("LNFSaveSettings.txt"), Optional(HasSubstr("\nsortingMode:1\n")));
  // Once for the files of the data folder and once for the cloud, however often each was met.
  size_t toldLocked = 0;
  size_t toldCloudLocked = 0;
  for (std::string_view line : Split(told, '\n')) {
    if (line.find("is locked by another program") == std::string_view::npos) continue;
    ++(line.find("cloud.lock") == std::string_view::npos ? toldLocked : toldCloudLocked);
  }
  EXPECT_EQ(toldLocked, 1u) << told;
  EXPECT_EQ(toldCloudLocked, 1u) << told;
}

// The player leaves a level while another program holds the locks of its save and of the cloud.
// The save waits for the lock as the progress does, and the store's save of the level stays
// until the new one replaces it.
TEST_F(Cloud, ALevelLeftWhileItsLockIsHeldIsSavedOnceItIsFree) {
  UseDevice("desk");
  Boot();
  PlayAndSave("red_2", 5);
  LockHolder holder({LockPathFor(PathOf("red_2.txt")), PathOf("cloud.lock")});
  ASSERT_TRUE(holder.IsHolding());
  Board().content.cells.push_back({.position = {1, 2}, .value = 7});
  Board().SaveLevel();
  Open([](SceneObject&) {});
  Frames(2);
  EXPECT_THAT(File("red_2.txt"), Optional(Not(HasSubstr("value:7"))));

  holder.Release();
  Skip(0.3);
  Frames(2);
  EXPECT_THAT(File("red_2.txt"), Optional(HasSubstr("value:7")));
  EXPECT_THAT(File(kRecentKey), Optional(HasSubstr("value:7")));
}

// Two real copies of the game in two processes, on one data folder, win at the same time.
TEST_F(Cloud, TwoCopiesOnOneDataFolderKeepEveryWin) {
  constexpr int kWins = 40;
  for (const char* pack : {"red", "blue"}) {
    std::string levels;
    for (int i = 1; i <= kWins; ++i)
      levels += "level:" + std::string(pack) + std::to_string(i) + "\n";
    platform.texts["Packs/" + std::string(pack)] = levels;
  }
  UseDevice("desk");
  int ready[2];
  int go[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(go), 0);
  std::vector<pid_t> copies;
  for (const char* pack : {"red", "blue"}) {
    const pid_t copy = ::fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
      ::close(go[1]);
      Boot();
      Frames(3);
      char signal = 'r';
      (void)!::write(ready[1], &signal, 1);
      (void)!::read(go[0], &signal, 1);
      for (int i = 1; i <= kWins; ++i) Storage().OnLevelWon(pack + std::to_string(i), i);
      // A write that met the other's lock waits for a later frame, or for the quit.
      Quit();
      ::_exit(0);
    }
    copies.push_back(copy);
  }
  for (char signal : {'r', 'r'}) ASSERT_EQ(::read(ready[0], &signal, 1), 1);
  // Both copies start winning once they see the pipe close.
  ::close(go[1]);
  for (const pid_t copy : copies) {
    int status = 0;
    ASSERT_EQ(::waitpid(copy, &status, 0), copy);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  for (int end : {ready[0], ready[1], go[0]}) ::close(end);

  const LevelTimes times = ReadCloudTimes(File(kWarmKey).value_or(""));
  EXPECT_EQ(times.size(), 2u * kWins);
  EXPECT_EQ(times.Find("red40") ? *times.Find("red40") : 0, 40);
  EXPECT_EQ(times.Find("blue1") ? *times.Find("blue1") : 0, 1);
  // The lock lies beside the shared folder, where a sync service does not carry it, and goes
  // with the last writer.
  EXPECT_FALSE(PathExists(PathOf("cloud.lock")));
  for (const auto& entry : std::filesystem::directory_iterator(PathOf("cloud"))) {
    EXPECT_EQ(entry.path().extension(), ".txt") << entry.path();
  }
}

TEST_F(Cloud, AHugeFileIsNeverReadAndAHugeKeyIsLoggedOnce) {
  UseDevice("desk");
  for (const char* name : {kWarmKey, "cloud/junk.txt"}) {
    Put(name, "blue_1:30,");
    std::filesystem::resize_file(PathOf(name), std::uintmax_t{3} << 30);
  }
  std::vector<std::string> log;
  const DebugLogSink earlier =
      SetDebugLogSink([&](std::string_view line) { log.emplace_back(line); });
  Boot();
  for (int look = 0; look < 3; ++look) WaitForTheNextLook();
  Storage().OnLevelWon("red_1", 50);
  WaitForTheNextLook();
  SetDebugLogSink(earlier);

  EXPECT_FALSE(Storage().IsLevelCompleted("blue_1"));
  EXPECT_EQ(Storage().GetCompletionTime("red_1"), 50);
  EXPECT_EQ(std::filesystem::file_size(PathOf(kWarmKey)), std::uintmax_t{3} << 30);
  const auto mentions = [&](std::string_view words) {
    return std::count_if(log.begin(), log.end(), [&](const std::string& line) {
      return line.find(words) != std::string::npos;
    });
  };
  EXPECT_EQ(mentions("skipping " + PathOf(kWarmKey)), 1);
  EXPECT_EQ(mentions("junk"), 0);
}

struct EventLog : CloudStore::Listener {
  std::vector<std::string> events;
  void OnSynchronizeComplete(bool success) override {
    events.push_back(success ? "synchronized" : "failed");
  }
  void OnSavedDataChange(const std::string&, const std::vector<std::string>& keys) override {
    for (const std::string& key : keys) events.push_back("changed " + key);
  }
  void OnUserChange(const std::string&) override {}
};

// ReadWholeFile opens without waiting, so a pipe put in a key's place holds nothing up.
TEST_F(Cloud, AKeyThatIsAPipeNeitherHangsNorIsReported) {
  const std::string folder = PathOf("cloud");
  CreateFolders(folder);
  ASSERT_EQ(::mkfifo((folder + "/completed_levels_warm.txt").c_str(), 0600), 0);
  FolderCloudStore store(folder);
  EventLog listener;
  store.Synchronize();
  store.DeliverEvents(0, listener);
  EXPECT_EQ(store.GetString("completed_levels_warm"), std::nullopt);
  store.SetString("completed_levels_warm", "red_1:50");
  store.DeliverEvents(FolderCloudStore::kSecondsBetweenLooks, listener);
  EXPECT_EQ(listener.events, std::vector<std::string>{"synchronized"});
  EXPECT_TRUE(std::filesystem::is_fifo(folder + "/completed_levels_warm.txt"));
}

// A sync service replaces a key's file just as the game reads it. The change is not lost but
// reported again at the next look.
TEST_F(Cloud, AChangeThatCouldNotBeReadIsReportedAgain) {
  const std::string folder = PathOf("cloud");
  CreateFolders(folder);
  const std::string key = "completed_levels_warm";
  const std::string path = folder + "/" + key + ".txt";
  FolderCloudStore store(folder);
  store.WatchKeys({key});
  struct Reader : CloudStore::Listener {
    FolderCloudStore* store = nullptr;
    std::function<void()> beforeReading;
    std::vector<std::string> values;
    void OnSynchronizeComplete(bool) override {}
    void OnSavedDataChange(const std::string&, const std::vector<std::string>& keys) override {
      if (beforeReading) std::exchange(beforeReading, {})();
      for (const std::string& changed : keys)
        values.push_back(store->GetString(changed).value_or("nothing"));
    }
    void OnUserChange(const std::string&) override {}
  } reader;
  reader.store = &store;

  Put("cloud/" + key + ".txt", "red_1:50");
  reader.beforeReading = [&] { fs::rename(path, path + ".away"); };
  store.DeliverEvents(0, reader);
  fs::rename(path + ".away", path);
  store.DeliverEvents(FolderCloudStore::kSecondsBetweenLooks, reader);
  store.DeliverEvents(2 * FolderCloudStore::kSecondsBetweenLooks, reader);
  EXPECT_EQ(reader.values, (std::vector<std::string>{"nothing", "red_1:50"}));
}

// The player erases the packs "red" and "blue", which make up the group "warm", on the progress
// screen.
class CloudErase : public Cloud {
 protected:
  static constexpr char kProgress[] = "red_1:50\nred_2:60\nblue_1:9\ngreen_1:7\n";
  static constexpr char kWarm[] = "red_1:50,red_2:60,blue_1:9";

  CloudErase() {
    std::string& catalogue = platform.texts["Packs/catalogue"];
    catalogue.replace(catalogue.find("pack:blue\n"), 10, "pack:blue\ntitle:Blue\n");
  }

  // As a copy of the game left them that merged and quit, with games of red_2 and red_1 in
  // progress; the store holds the one of red_2, which was played last.
  void StartWithWarmCompleted() {
    UseDevice("desk");
    RemoveFile(PathOf("LNFCloudSeen.txt"));
    Put("LNFSaveData.txt", kProgress);
    Put(kWarmKey, kWarm);
    Put("LNFSaveSettings.txt", "lastPlayed:red_2\n");
    const std::string save = SaveText("red_2", 100) + "\ncell,pos:1:1,value:5\n";
    Put("red_2.txt", save);
    Put(kRecentKey, save);
    Put("red_1.txt", SaveText("red_1", 90) + "\ncell,pos:1:1,value:4\n");
    Boot();
    WaitForTheNextLook();
    Quit();
  }

  void EraseWarm() {
    Open("ProgressSettings");
    ClickText("Red: the first");
    ClickText("Blue");
    ClickText("Erase Progress");
    Settle();
    ClickText("Yes, erase my progress.");
  }

  // Every level of the group, or none, is in the progress file and in the shared folder.
  void ExpectWarmErased(bool erased) {
    const std::string progress = File("LNFSaveData.txt").value_or("");
    EXPECT_TRUE(SameTimes(ReadProgressFile(progress).times,
                          ReadProgressFile(erased ? "green_1:7" : kProgress).times))
        << progress;
    const std::string shared = File(kWarmKey).value_or("");
    EXPECT_TRUE(SameTimes(ReadCloudTimes(shared), ReadCloudTimes(erased ? "" : kWarm))) << shared;
  }
};

// A real copy of the game erases the packs and is killed at each line of its debug log in turn:
// before the erase is recorded, after it and before the game in progress goes, before the progress
// is written, after it and before the key is, and between the two packs' merges of the key.
// Whether the record or the progress had reached the disk at the moment of the kill tells whether
// the erase had begun: then the next start finishes it, games in progress and the store's save of
// the pack included, and otherwise nothing of it is done.
TEST_F(CloudErase, KilledAtEachStepIsWholeOrNotDoneAtAll) {
  for (int killedAt = 1;; ++killedAt) {
    ASSERT_LT(killedAt, 40);
    StartWithWarmCompleted();
    const pid_t copy = ::fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
      Boot();
      Frames(3);
      int lines = 0;
      SetDebugLogSink([&](std::string_view) {
        if (++lines == killedAt) ::raise(SIGKILL);
      });
      EraseWarm();
      SetDebugLogSink({});
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(copy, &status, 0), copy);
    SCOPED_TRACE("killed at line " + std::to_string(killedAt));
    const std::string onDisk = File("LNFSaveData.txt").value_or("");
    EXPECT_EQ(onDisk.find("red_") == std::string::npos, onDisk.find("blue_") == std::string::npos)
        << onDisk;
    const std::vector<std::string> files = ListFiles(platform.dataFolder);
    const bool isRecorded = std::ranges::any_of(
        files, [](const std::string& name) { return name.ends_with(".erasing"); });
    const bool hasBegun = isRecorded || onDisk.find("red_") == std::string::npos;
    Boot();
    for (int look = 0; look < 2; ++look) WaitForTheNextLook();
    Quit();
    ExpectWarmErased(hasBegun);
    EXPECT_EQ(PathExists(PathOf("red_1.txt")), !hasBegun);
    EXPECT_EQ(PathExists(PathOf("red_2.txt")), !hasBegun);
    EXPECT_EQ(ContainsText(File(kRecentKey).value_or(""), "red_2"), !hasBegun);
    EXPECT_FALSE(std::ranges::any_of(ListFiles(platform.dataFolder), [](const std::string& name) {
      return name.ends_with(".erasing");
    }));
    if (WIFEXITED(status)) {
      EXPECT_TRUE(hasBegun);
      EXPECT_GT(killedAt, 3);
      break;
    }
    if (killedAt == 1) {
      EXPECT_FALSE(hasBegun) << "the first line comes before anything is erased";
    }
  }
}

// Another program holds the cloud's lock through the erase, the quit and the next start, and lets
// go only then.
TEST_F(CloudErase, StaysErasedWhileAnotherProgramHoldsTheCloudLock) {
  StartWithWarmCompleted();
  LockHolder holder({PathOf("cloud.lock")});
  ASSERT_TRUE(holder.IsHolding());
  testing::internal::CaptureStderr();
  Boot();
  EraseWarm();
  Settle();
  Quit();
  Boot();
  for (int look = 0; look < 2; ++look) WaitForTheNextLook();
  EXPECT_EQ(File(kWarmKey), kWarm);
  holder.Release();
  for (int look = 0; look < 2; ++look) WaitForTheNextLook();
  Quit();
  const std::string told = testing::internal::GetCapturedStderr();
  ExpectWarmErased(true);
  EXPECT_FALSE(File("red_2.txt"));
  EXPECT_EQ(File(kRecentKey), "");
  EXPECT_THAT(told, HasSubstr("cloud.lock is locked by another program"));
}

// The same for a win: the store's save of the won level, which the quit could not clear, is not
// taken back as a game in progress at the next start.
TEST_F(CloudErase, AWonLevelsStoredSaveStaysForgottenAfterAQuitWhileTheCloudLockIsHeld) {
  StartWithWarmCompleted();
  LockHolder holder({PathOf("cloud.lock")});
  ASSERT_TRUE(holder.IsHolding());
  Boot();
  Storage().OnLevelWon("red_2", 55);
  Settle();
  Quit();
  EXPECT_FALSE(File("red_2.txt"));
  EXPECT_THAT(File(kRecentKey), Optional(HasSubstr("levelName:red_2")));
  holder.Release();
  Boot();
  for (int look = 0; look < 2; ++look) WaitForTheNextLook();
  EXPECT_FALSE(Storage().DoesLevelHaveSaveFile("red_2"));
  Quit();
  EXPECT_FALSE(File("red_2.txt"));
  EXPECT_EQ(File(kRecentKey), "");
}

// A second copy runs beside the one that erases, while another program holds the cloud's lock
// until both have quit. The second copy takes in the erase from the progress file and then a
// change that a sync service brings to the keys: what its cloud held of the erased levels must not
// come back with it.
TEST_F(CloudErase, StaysErasedBesideACopyThatRanThroughTheErase) {
  StartWithWarmCompleted();
  LockHolder holder({PathOf("cloud.lock")});
  ASSERT_TRUE(holder.IsHolding());
  int ready[2];
  int go[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(go), 0);
  char signal = 0;
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    Boot();
    Frames(3);
    (void)!::write(ready[1], &signal, 1);
    (void)!::read(go[0], &signal, 1);
    Storage().SaveData();
    WaitForTheNextLook();
    Quit();
    ::_exit(0);
  }
  ASSERT_EQ(::read(ready[0], &signal, 1), 1);
  Boot();
  EraseWarm();
  Settle();
  Quit();
  // A sync service brings a change, which the other copy takes in and records.
  Put(kRecentKey, SaveText("green_1", 200));
  ASSERT_EQ(::write(go[1], &signal, 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (const int end : {ready[0], ready[1], go[0], go[1]}) ::close(end);

  holder.Release();
  Boot();
  for (int look = 0; look < 2; ++look) WaitForTheNextLook();
  Quit();
  ExpectWarmErased(true);
}

// A progress file that is gone, or whose place a folder took, was lost rather than erased: for all
// the game knows it held every level of the key.
TEST_F(CloudErase, NothingIsErasedByAProgressFileThatIsMissingOrCannotBeRead) {
  for (const bool isReadable : {false, true}) {
    SCOPED_TRACE(isReadable ? "missing" : "unreadable");
    StartWithWarmCompleted();
    const std::optional<std::string> seen = File("LNFCloudSeen.txt");
    ASSERT_THAT(seen, Optional(HasSubstr("red_1:50")));
    fs::remove(PathOf("LNFSaveData.txt"));
    if (!isReadable) CreateFolders(PathOf("LNFSaveData.txt"));
    Boot();
    for (int look = 0; look < 2; ++look) WaitForTheNextLook();
    Quit();
    EXPECT_TRUE(SameTimes(ReadCloudTimes(File(kWarmKey).value_or("")), ReadCloudTimes(kWarm)));
    EXPECT_EQ(File("LNFCloudSeen.txt"), seen);
    if (isReadable) ExpectWarmErased(false);
    fs::remove_all(PathOf("LNFSaveData.txt"));
  }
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
