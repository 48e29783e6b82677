#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <utility>

#include "progress/save_notices.h"
#include "progress/storage_test.h"
#include "services/game_manager.h"
#include "services/notifications/popup_notification.h"

namespace lanternfold {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A disk that is full for files larger than a few bytes: the size limit of this process.
class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{.rlim_cur = 16, .rlim_max = before_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit before_{};
  void (*previousHandler_)(int) = nullptr;
};

// Standard error, through a pipe, which no limit on the size of files reaches.
class StandardError {
 public:
  StandardError() {
    fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    if (::pipe(pipe_) == 0) ::dup2(pipe_[1], STDERR_FILENO);
  }
  StandardError(const StandardError&) = delete;
  StandardError& operator=(const StandardError&) = delete;
  ~StandardError() { Take(); }

  std::string Take() {
    if (saved_ < 0) return "";
    fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(std::exchange(saved_, -1));
    ::close(pipe_[1]);
    std::string text;
    char block[4096];
    for (ssize_t count; (count = ::read(pipe_[0], block, sizeof block)) > 0;) {
      text.append(block, count);
    }
    ::close(pipe_[0]);
    return text;
  }

 private:
  int saved_ = -1;
  int pipe_[2] = {-1, -1};
};

class FailedSaves : public StorageTest {
 protected:
  void SaveWith(int digit) {
    board_->content.cells = {{.position = {1, 1}, .value = digit}};
    Board().SaveLevel();
  }

  FakeBoard* board_ = nullptr;
};

TEST_F(FailedSaves, AreToldOnceAndAgainOnlyAfterASaveWorked) {
  const std::string old = "levelName:red_1\ntimestamp:5\ncell,pos:1:1,value:3\n";
  Put("red_1.txt", old);
  Boot();
  board_ = &OpenBoard("red_1");
  StandardError standardError;
  {
    const FullDisk full;
    SaveWith(5);
    SaveWith(6);
  }
  const std::string told = standardError.Take();
  EXPECT_THAT(told, HasSubstr("could not save " + PathOf("red_1.txt") + ": File too large\n"));
  EXPECT_THAT(told, HasSubstr("could not save " + PathOf("LNFSaveSettings.txt")));
  EXPECT_EQ(File("red_1.txt"), old);
  EXPECT_THAT(NoticesShown(),
              testing::ElementsAre("Not Saved: The puzzle you are playing could not be saved, "
                                   "because the disk is full. Everything saved before is safe, "
                                   "and the game will try again at the next save."));

  {
    // Progress meets the same full disk before anything could be saved again: nothing new to tell.
    const FullDisk full;
    Storage().OnLevelWon("red_2", 50);
    SaveWith(7);
  }
  EXPECT_THAT(NoticesShown(), IsEmpty());
  EXPECT_EQ(File("red_1.txt"), old);

  SaveWith(8);
  Storage().SaveData();
  EXPECT_EQ(File("LNFSaveData.txt"), "red_2:50\n");
  EXPECT_THAT(File("red_1.txt"), testing::Optional(HasSubstr("value:8")));
  {
    const FullDisk full;
    SaveWith(9);
  }
  EXPECT_THAT(NoticesShown(), testing::SizeIs(1));
}

TEST_F(FailedSaves, NameTheFileThatWasNotSaved) {
  Put("LNFSaveData.txt", "red_1:50\nred_3:70\n");
  Boot();
  // As a loaded machine leaves it: an earlier line met a full pipe, which failed the stream.
  std::cerr.setstate(std::ios::badbit);
  StandardError standardError;
  {
    const FullDisk full;
    Storage().OnLevelWon("red_2", 50, "a_message_with_a_long_name");
  }
  const std::string told = standardError.Take();
  EXPECT_THAT(told, HasSubstr("could not save " + PathOf("LNFSaveData.txt") + ": "));
  EXPECT_EQ(File("LNFSaveData.txt"), "red_1:50\nred_3:70\n");
}

// A notice must not go down with the puzzle that is being left.
TEST_F(FailedSaves, WaitForTheSceneThatComesNext) {
  Boot();
  OpenBoard("red_1").content.cells = {{.position = {1, 1}, .value = 5}};
  ASSERT_TRUE(GameManager::FadeToScene("Settings"));
  {
    const FullDisk full;
    Board().SaveLevel();
  }
  EXPECT_FALSE(Find<PopupNotification>());
  EXPECT_THAT(NoticesShown(), testing::SizeIs(1));
}

// A key file swapped for a pipe is neither waited on nor replaced.
TEST_F(FailedSaves, APipeInAFilesPlaceStaysAsItIs) {
  ASSERT_EQ(::mkfifo(PathOf("LNFSaveData.txt").c_str(), 0600), 0);
  Boot();
  Storage().OnLevelWon("red_1", 50);
  struct stat status {};
  ASSERT_EQ(::lstat(PathOf("LNFSaveData.txt").c_str(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  EXPECT_THAT(NoticesShown(), testing::ElementsAre(HasSubstr("Your progress could not be saved")));
}

// As on a read-only disk, where no lock file can be made: what the files hold still counts.
TEST_F(FailedSaves, FilesWhoseLockCannotBeMadeAreStillRead) {
  Put("LNFSaveData.txt", "red_1:50\n");
  Put("LNFSaveSettings.txt", "sortingMode:1\n");
  for (const char* file : {"LNFSaveData.txt", "LNFSaveMessages.txt", "LNFSaveSettings.txt"}) {
    const std::string lock = PathOf(std::string(file) + ".lock");
    ASSERT_EQ(::symlink(PathOf("missing/lock").c_str(), lock.c_str()), 0);
  }
  Boot();
  EXPECT_TRUE(Storage().IsLevelCompleted("red_1"));
  EXPECT_EQ(LevelSelect::sortingMode, SortingMode::Difficulty);
  EXPECT_EQ(File("LNFSaveData.txt"), "red_1:50\n");
}

}  // namespace
}  // namespace lanternfold
