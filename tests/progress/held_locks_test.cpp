#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "progress/formats/waiting_file.h"
#include "progress/lock_holder.h"
#include "progress/storage_test.h"
#include "support/file_lock.h"

// Another program holds the locks of the game's files while the player plays, and quits.
namespace lanternfold {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Optional;
using ::testing::SizeIs;

constexpr int kWins = 10;
constexpr char kOldSave[] = "levelName:red_1\ntimestamp:5\ncell,pos:1:1,value:3\n";

class HeldLocks : public StorageTest {
 protected:
  HeldLocks() {
    std::string levels;
    for (int i = 1; i <= kWins; ++i) levels += "level:gold_" + std::to_string(i) + "\n";
    platform.texts["Packs/catalogue"] += "pack:gold\n";
    platform.texts["Packs/gold"] = levels;
  }

  std::string LockOf(const std::string& name) const { return LockPathFor(PathOf(name)); }

  // The names in the data folder that end as given.
  std::vector<std::string> FilesEndingIn(std::string_view suffix) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(platform.dataFolder)) {
      if (entry.path().filename().string().ends_with(suffix)) {
        names.push_back(entry.path().filename());
      }
    }
    return names;
  }
};

// The other program holds every lock for the whole run of a copy of the game, in which the player
// wins ten levels, plays on in a save, wins a level that has a save, and quits normally. The next
// start, in another process once the locks are free, writes all of it.
TEST_F(HeldLocks, WhatWaitsAtQuitIsWrittenAtTheNextStart) {
  Put("LNFSaveData.txt", "blue_1:9\n");
  Put("red_1.txt", kOldSave);
  LockHolder holder({LockOf("LNFSaveData.txt"), LockOf("LNFSaveMessages.txt"),
                     LockOf("LNFSaveSettings.txt"), LockOf("red_1.txt"), LockOf("red_2.txt")});
  ASSERT_TRUE(holder.IsHolding());

  testing::internal::CaptureStderr();
  ASSERT_TRUE(AsAnotherCopy([&] {
    Boot();
    PlayAndSave("red_2", 5);
    for (int i = 1; i <= kWins; ++i) Storage().OnLevelWon("gold_" + std::to_string(i), 60 + i);
    Storage().OnLevelWon("red_1", 40, "a_tip");
    Frames(3);
    Quit();
  }));
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(File("LNFSaveData.txt"), "blue_1:9\n");
  EXPECT_EQ(File("red_1.txt"), kOldSave);
  EXPECT_FALSE(File("red_2.txt"));
  for (const char* name : {"LNFSaveData.txt", "LNFSaveMessages.txt", "LNFSaveSettings.txt",
                           "red_1.txt", "red_2.txt"}) {
    EXPECT_THAT(told, HasSubstr(PathOf(name) +
                                " is still locked by another program; what waits "
                                "for it is kept in " +
                                PathOf(name) + "."));
  }
  EXPECT_THAT(FilesEndingIn(kWaitingSuffix), SizeIs(5));

  holder.Release();
  Boot();
  EXPECT_EQ(Storage().GetNumLevelsCompleted("gold"), kWins);
  const StoredProgress saved = ReadProgressFile(File("LNFSaveData.txt").value_or(""));
  EXPECT_EQ(saved.times.size(), size_t{kWins + 2});
  EXPECT_EQ(Storage().GetCompletionTime("gold_10"), 70);
  EXPECT_EQ(Storage().GetCompletionTime("red_1"), 40);
  EXPECT_EQ(File("LNFSaveMessages.txt"), "a_tip\n");
  EXPECT_THAT(File("LNFSaveSettings.txt"), Optional(HasSubstr("\nlastPlayed:red_2\n")));
  EXPECT_FALSE(File("red_1.txt"));
  EXPECT_THAT(File("red_2.txt"), Optional(HasSubstr("value:5")));
  EXPECT_THAT(FilesEndingIn(kWaitingSuffix), IsEmpty());
}

// The lock is still held when the game starts again, and freed while it runs: the wins that the
// last quit kept show as soon as they are written, before anything else is saved.
TEST_F(HeldLocks, WhatAQuitKeptShowsOnceItsLockIsFree) {
  LockHolder holder({LockOf("LNFSaveData.txt"), LockOf("LNFSaveMessages.txt")});
  ASSERT_TRUE(holder.IsHolding());
  ASSERT_TRUE(AsAnotherCopy([&] {
    Boot();
    for (int i = 1; i <= kWins; ++i) Storage().OnLevelWon("gold_" + std::to_string(i), 60 + i);
    Quit();
  }));
  Boot();
  EXPECT_EQ(Storage().GetNumLevelsCompleted("gold"), 0);
  holder.Release();
  Frames(3);
  EXPECT_EQ(Storage().GetNumLevelsCompleted("gold"), kWins);
  EXPECT_THAT(FilesEndingIn(kWaitingSuffix), IsEmpty());
}

// However many files wait, the quit waits for them all together no longer than it would for one.
TEST_F(HeldLocks, TheQuitHasOneDeadline) {
  constexpr int kSaves = 10;
  std::vector<std::string> locks{LockOf("LNFSaveData.txt"), LockOf("LNFSaveMessages.txt"),
                                 LockOf("LNFSaveSettings.txt")};
  for (int i = 1; i <= kSaves; ++i) locks.push_back(LockOf("gold_" + std::to_string(i) + ".txt"));
  LockHolder holder(locks);
  ASSERT_TRUE(holder.IsHolding());
  Boot();
  for (int i = 1; i <= kSaves; ++i) PlayAndSave("gold_" + std::to_string(i), 4);
  Storage().OnLevelWon("red_1", 40);
  const auto start = std::chrono::steady_clock::now();
  Quit();
  // Two seconds for each file, as the quit once waited, would be 26. Half of that leaves room for
  // writing the kept files on a disk that other work keeps busy.
  EXPECT_LT(std::chrono::steady_clock::now() - start,
            (kSaves + 3) * LevelManager::kPatienceAtQuit / 2);
  EXPECT_THAT(FilesEndingIn(kWaitingSuffix), SizeIs(kSaves + 3));
}

// A won level's save whose lock is held goes once the lock is free, and is gone meanwhile.
TEST_F(HeldLocks, AWonLevelsSaveIsRemovedOnceItsLockIsFree) {
  Put("red_1.txt", kOldSave);
  LockHolder holder({LockOf("red_1.txt")});
  ASSERT_TRUE(holder.IsHolding());
  Boot();
  Storage().OnLevelWon("red_1", 40);
  Frames(2);
  EXPECT_EQ(File("red_1.txt"), kOldSave);
  EXPECT_FALSE(Storage().DoesLevelHaveSaveFile("red_1"));
  EXPECT_EQ(Storage().GetLevelSaveFileString("red_1"), "");
  FakeBoard& board = OpenBoard("red_1");
  board.LoadLevel();
  EXPECT_THAT(board.content.cells, IsEmpty());

  holder.Release();
  Frames(2);
  EXPECT_FALSE(File("red_1.txt"));
}

// While the game runs, work that has waited a few seconds is told once, with the reason.
TEST_F(HeldLocks, ALongWaitIsToldOnce) {
  LockHolder holder({LockOf("red_1.txt")});
  ASSERT_TRUE(holder.IsHolding());
  Boot();
  PlayAndSave("red_1", 5);
  Skip(1);
  EXPECT_THAT(NoticesShown(), IsEmpty());
  Skip(5);
  Frames(2);
  EXPECT_THAT(NoticesShown(),
              testing::ElementsAre(AllOf(HasSubstr("Not Saved: The puzzle you are playing"),
                                         HasSubstr("another program keeps its file locked"))));
  Skip(10);
  Frames(2);
  EXPECT_THAT(NoticesShown(), IsEmpty());
  holder.Release();
  Frames(2);
  EXPECT_THAT(File("red_1.txt"), Optional(HasSubstr("value:5")));
}

// What a quit kept for a level's save is written only as the save it waited to be would have been:
// over what it was built on, and not over what another copy saved or removed since.
TEST_F(HeldLocks, AKeptSaveGivesWayToWhatChangedSince) {
  const std::string newer = "levelName:red_1\ntimestamp:900\ncell,pos:1:1,value:8\n";
  const std::string kept = "levelName:red_1\ntimestamp:500\ncell,pos:1:1,value:6\n";
  struct Case {
    const char* what;
    WaitingParts parts;
    std::optional<std::string> before;
    std::optional<std::string> after;
  };
  const Case cases[] = {
      {"moves over an older save", {{"write", kept}}, kOldSave, kept},
      {"moves over a newer save", {{"write", kept}}, newer, newer},
      {"moves where the save is gone", {{"write", kept}}, std::nullopt, kept},
      {"the clock over its own save", {{"write", kept}, {"ifStill", kOldSave}}, kOldSave, kept},
      {"the clock over another's", {{"write", kept}, {"ifStill", kOldSave}}, newer, newer},
      {"the clock where the save is gone",
       {{"write", kept}, {"ifStill", kOldSave}},
       std::nullopt,
       std::nullopt},
      {"a removal of the save it saw",
       {{"remove", ""}, {"ifStill", kOldSave}},
       kOldSave,
       std::nullopt},
      {"a removal of another's save", {{"remove", ""}, {"ifStill", kOldSave}}, newer, newer},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    std::filesystem::remove(PathOf("red_1.txt"));
    if (test.before) Put("red_1.txt", *test.before);
    Put("red_1.txt.77.waiting", WriteWaitingFile(test.parts));
    Boot();
    EXPECT_EQ(File("red_1.txt"), test.after);
    EXPECT_FALSE(File("red_1.txt.77.waiting"));
  }
  // One cut short is left as it is.
  Put("red_1.txt", kOldSave);
  const std::string cutShort = WriteWaitingFile({{"write", kept}}).substr(0, 30);
  Put("red_1.txt.77.waiting", cutShort);
  Boot();
  EXPECT_EQ(File("red_1.txt"), kOldSave);
  EXPECT_EQ(File("red_1.txt.77.waiting"), cutShort);
}

// The editor keeps its progress in the open project, and takes in there what a quit kept.
TEST_F(HeldLocks, AProjectTakesInWhatAQuitKeptThere) {
  Boot(GameID::Dune);
  const std::string project = platform.Home() + "/First/Progress";
  ASSERT_TRUE(CreateFolders(project));
  ASSERT_TRUE(WriteFileAtomically(project + "/duneSaveData.txt.77.waiting",
                                  WriteWaitingFile({{"mine", "red_1:30\n"}, {"before", ""}})));
  Storage().UseProjectFolder(project);
  EXPECT_EQ(Storage().GetCompletionTime("red_1"), 30);
  EXPECT_EQ(ReadWholeFile(project + "/duneSaveData.txt"), "red_1:30\n");
  EXPECT_FALSE(PathExists(project + "/duneSaveData.txt.77.waiting"));
}

// As on a read-only disk, where no lock can be made: only what was really not saved is named.
TEST_F(HeldLocks, AWinWhereNoLockCanBeMadeNamesOnlyWhatWasNotSaved) {
  for (const char* file : {"LNFSaveData.txt", "red_1.txt", "red_2.txt"}) {
    ASSERT_EQ(::symlink(PathOf("missing/lock").c_str(), LockOf(file).c_str()), 0);
  }
  Boot();
  testing::internal::CaptureStderr();
  Storage().OnLevelWon("red_1", 40);
  // A board left blank has nothing to save where there is no save.
  OpenBoard("red_2").SaveLevel();
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_THAT(told, HasSubstr("could not save " + PathOf("LNFSaveData.txt")));
  EXPECT_THAT(told, Not(HasSubstr("red_1.txt")));
  EXPECT_THAT(told, Not(HasSubstr("red_2.txt")));
}

}  // namespace
}  // namespace lanternfold
