#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "progress/storage_test.h"
#include "services/theme/theme_manager.h"

// Two copies of the game on one data folder. The other copy is a child process that starts with
// this copy's memory, as two copies started on the same files would.
namespace lanternfold {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Optional;
using ::testing::UnorderedElementsAre;

using TwoCopies = StorageTest;

TEST_F(TwoCopies, KeepEachOthersWinsTimesAndMarks) {
  Put("LNFSaveData.txt", "blue_1:9\nred_3:70\n");
  Boot();
  ASSERT_TRUE(AsAnotherCopy([&] {
    Storage().OnLevelWon("red_1", 50, "first_tip");
    Storage().OnLevelWon("red_3", 60);
    Storage().AddHollowStar("blue_1");
    Storage().SaveData();
  }));

  Storage().OnLevelWon("red_2", 70);
  Storage().OnLevelWon("red_3", 65);
  EXPECT_EQ(File("LNFSaveData.txt"), "blue_1:9:hollowStars\nred_3:60\nred_1:50\nred_2:70\n");
  EXPECT_EQ(File("LNFSaveMessages.txt"), "first_tip\n");
  EXPECT_TRUE(Storage().IsLevelCompleted("red_1"));

  // A win ends a replay mark that the other copy set before it.
  ASSERT_TRUE(AsAnotherCopy([&] {
    Storage().AddHollowStar("red_2");
    Storage().SaveData();
  }));
  Storage().OnLevelWon("red_2", 80);
  EXPECT_THAT(File("LNFSaveData.txt"), Optional(HasSubstr("\nred_2:70\n")));
}

TEST_F(TwoCopies, AnErasedPackStaysErasedInBoth) {
  Put("LNFSaveData.txt", "red_1:50:hollowStars\nred_2:60\nblue_1:9\n");
  Put("red_1.txt", "levelName:red_1\ntimestamp:5\ncell,pos:1:1,value:3\n");
  Boot();
  ASSERT_TRUE(AsAnotherCopy([&] {
    Storage().RemoveSaveData(*Storage().GetLevelSelect("red"));
    Storage().RemoveHollowStars(*Storage().GetLevelSelect("red"));
    Storage().SaveData();
  }));
  EXPECT_EQ(File("LNFSaveData.txt"), "blue_1:9\n");
  EXPECT_FALSE(Storage().DoesLevelHaveSaveFile("red_1"));

  // This copy still holds the pack, unchanged, and then wins one of its levels again.
  Storage().OnLevelWon("red_2", 40);
  EXPECT_EQ(File("LNFSaveData.txt"), "blue_1:9\nred_2:40\n");
  EXPECT_FALSE(Storage().IsLevelCompleted("red_1"));
  EXPECT_FALSE(Storage().IsLevelMarkedReplay("red_1"));
}

// What the sync code's Overwrite does: this copy's own removal is not undone by its merge.
TEST_F(TwoCopies, TheCopyThatRemovesDoesNotMergeItBack) {
  Put("LNFSaveData.txt", "red_1:50\nred_2:60\n");
  Boot();
  Storage().ForgetCompletedLevels();
  Storage().UpdateCompletedLevel("blue_1", 9);
  Storage().SaveData();
  EXPECT_EQ(File("LNFSaveData.txt"), "blue_1:9\n");
}

TEST_F(TwoCopies, KeepTheSettingsThatEachChose) {
  Boot();
  Storage().SaveSettings();
  ASSERT_TRUE(AsAnotherCopy([&] {
    ThemeManager::instance->SetThemeByName("LNF Default Dark");
    Storage().SaveSettings();
  }));
  // Each level save rewrites the settings file.
  LevelSelect::sortingMode = SortingMode::Difficulty;
  PlayAndSave("red_1", 5);
  PlayAndSave("red_1", 6);
  EXPECT_THAT(File("LNFSaveSettings.txt"), Optional(HasSubstr("\ntheme:LNF Default Dark\n")));
  EXPECT_THAT(File("LNFSaveSettings.txt"), Optional(HasSubstr("\nlastPlayed:red_1\n")));
  EXPECT_THAT(File("LNFSaveSettings.txt"), Optional(HasSubstr("\nsortingMode:1\n")));

  ThemeManager::instance->SetThemeByName("Night Forest");
  Storage().SaveSettings();
  EXPECT_THAT(File("LNFSaveSettings.txt"), Optional(HasSubstr("\ntheme:Night Forest\n")));
}

TEST_F(TwoCopies, AnotherCopysNewerSaveStandsUntilThisBoardChanges) {
  Boot();
  PlayAndSave("red_1", 5);
  FakeBoard& board = *Find<FakeBoard>();

  ASSERT_TRUE(AsAnotherCopy([&] { PlayAndSave("red_1", 7); }));
  for (int autosave = 0; autosave < 2; ++autosave) {
    Board().SaveLevel();
    EXPECT_THAT(File("red_1.txt"), Optional(HasSubstr("value:7")));
  }
  board.content.cells[0].value = 8;
  Board().SaveLevel();
  EXPECT_THAT(File("red_1.txt"), Optional(HasSubstr("value:8")));

  // The other copy wins the level. An unchanged board does not bring its save back; a move does.
  ASSERT_TRUE(AsAnotherCopy([&] { Storage().OnLevelWon("red_1", 90); }));
  Board().SaveLevel();
  EXPECT_FALSE(Storage().DoesLevelHaveSaveFile("red_1"));
  board.content.cells[0].value = 9;
  Board().SaveLevel();
  EXPECT_THAT(File("red_1.txt"), Optional(HasSubstr("value:9")));
}

TEST_F(TwoCopies, ARestoredSaveIsTheStartingPointToo) {
  Put("red_1.txt", "levelName:red_1\ntimestamp:5\ntime:10\ncell,pos:1:1,value:3\n");
  Boot();
  FakeBoard& board = OpenBoard("red_1");
  Board().LoadLevel();
  ASSERT_TRUE(AsAnotherCopy([&] { PlayAndSave("red_1", 7); }));
  board.content.elapsedSeconds = 40;  // The clock alone is no move.
  Board().SaveLevel();
  EXPECT_THAT(File("red_1.txt"), Optional(Not(HasSubstr("value:3"))));
}

// Each of many writers merges under the lock, so none of their wins is lost.
TEST_F(TwoCopies, WritersAtOnceLoseNothing) {
  Boot();
  constexpr int kCopies = 4;
  constexpr int kWins = 3;
  std::vector<pid_t> copies;
  for (int copy = 0; copy < kCopies; ++copy) {
    const pid_t child = ::fork();
    if (child == 0) {
      for (int win = 0; win < kWins; ++win)
        Storage().OnLevelWon("level_" + std::to_string(copy * kWins + win), 10);
      // A write that met another's lock waits for a later frame, or for the quit.
      Quit();
      ::_exit(0);
    }
    copies.push_back(child);
  }
  for (const pid_t child : copies) ::waitpid(child, nullptr, 0);
  Storage().SaveData();
  EXPECT_EQ(Storage().CompletedLevels().size(), size_t{kCopies * kWins});
  // The locks go with their holders.
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(platform.dataFolder))
    entries.push_back(entry.path().filename());
  EXPECT_THAT(entries, UnorderedElementsAre("LNFSaveData.txt", "LNFSaveMessages.txt",
                                            "LNFSaveSettings.txt"));
}

}  // namespace
}  // namespace lanternfold
