/*
 * Tests reading, atomic writing, locking and cleaning up on a real file system, in a new temporary
 * folder for each test. Where a second process matters, a test forks one and uses pipes to know
 * how far it has come. The tests of failing or killed writers count the raw folder entries as
 * well, so a temporary file left behind is noticed.
 */
#include "support/files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "support/file_lock.h"
#include "support/random.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class Files : public ::testing::Test {
 protected:
  // mkdtemp replaces the six X's inside folder_ itself, so Path() is right only after this has
  // run.
  void SetUp() override { ASSERT_NE(::mkdtemp(folder_.data()), nullptr); }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Path() const { return folder_ + "/save.txt"; }

  std::string folder_ = ::testing::TempDir() + "lanternfold-XXXXXX";
};

TEST_F(Files, AreWrittenListedReadAndRemoved) {
  // The explicit length keeps the zero byte. All five bytes must come back unchanged, line ending
  // included.
  const std::string text("a\r\n\0b", 5);
  EXPECT_EQ(ReadWholeFile(Path()), std::nullopt);
  // Writing does not create missing folders; CreateFolders has to come first, and it makes both
  // levels at once.
  EXPECT_FALSE(WriteFileAtomically(folder_ + "/deep/file", text));
  ASSERT_TRUE(CreateFolders(folder_ + "/deep/deeper"));
  ASSERT_TRUE(WriteFileAtomically(Path(), text));
  EXPECT_EQ(ReadWholeFile(Path()), text);
  EXPECT_THAT(ListFiles(folder_), ElementsAre("save.txt"));
  EXPECT_THAT(ListFolders(folder_), ElementsAre("deep"));
  EXPECT_TRUE(RemoveFile(Path()));
  EXPECT_FALSE(PathExists(Path()));
}

TEST_F(Files, APipeExistsButIsNeverRead) {
  ASSERT_EQ(::mkfifo(Path().c_str(), 0600), 0);
  EXPECT_TRUE(PathExists(Path()));
  // Opening it for reading would wait for a writer that never comes.
  EXPECT_EQ(ReadWholeFile(Path()), std::nullopt);
  // A link to it is no better.
  ASSERT_EQ(::symlink(Path().c_str(), (folder_ + "/link.txt").c_str()), 0);
  EXPECT_EQ(ReadWholeFile(folder_ + "/link.txt"), std::nullopt);
}

TEST_F(Files, AFileBeyondTheLimitIsNotRead) {
  ASSERT_TRUE(WriteFileAtomically(Path(), "12345"));
  // The limit is inclusive: five bytes pass a limit of 5 and fail one of 4.
  EXPECT_EQ(ReadWholeFile(Path(), 5), "12345");
  EXPECT_EQ(ReadWholeFile(Path(), 4), std::nullopt);
}

// The child reports through `held` that it has the lock, then blocks on `release` until the parent
// closes its end. It must close its own copy of that end first, or its read would never finish.
TEST_F(Files, ALockKeepsOutAnotherCopyUntilItIsLetGo) {
  const std::string lockPath = folder_ + "/save.lock";
  int held[2];
  int release[2];
  ASSERT_EQ(::pipe(held), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    ::close(release[1]);
    const FileLock lock(lockPath);
    // One byte carries the outcome to the parent, which must not try the lock before it arrives.
    char signal = lock.IsHeld() ? 'y' : 'n';
    (void)!::write(held[1], &signal, 1);
    (void)!::read(release[0], &signal, 1);
    ::_exit(0);
  }
  char answer = 0;
  ASSERT_EQ(::read(held[0], &answer, 1), 1);
  ASSERT_EQ(answer, 'y');
  // The holder is still blocked here, so this attempt has to give up after its 20 milliseconds.
  EXPECT_FALSE(FileLock(lockPath, std::chrono::milliseconds(20)).IsHeld());

  ::close(release[1]);
  ::waitpid(holder, nullptr, 0);
  {
    const FileLock mine(lockPath, std::chrono::milliseconds(20));
    EXPECT_TRUE(mine.IsHeld());
  }
  // Letting go of the lock also removes its file.
  EXPECT_FALSE(PathExists(lockPath));
  for (int end : {held[0], held[1], release[0]}) ::close(end);
}

TEST_F(Files, OnlyLeftoversOfWritersThatAreGoneAreRemoved) {
  // Writes a file and sets its access and modification times back by this many seconds.
  const auto make = [&](const std::string& name, int secondsAgo) {
    std::string path = folder_ + "/" + name;
    EXPECT_TRUE(WriteFileAtomically(path, "part"));
    const timespec times[2] = {{::time(nullptr) - secondsAgo, 0},
                               {::time(nullptr) - secondsAgo, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    return path;
  };
  // Only the first is old, unlocked and named as a leftover. The second is too young for the
  // one-minute limit, the third gets locked below, and save.txt lacks the ending.
  make("gone.txt.1.partial", 3600);
  make("fresh.txt.2.partial", 0);
  const std::string held = make("held.txt.3.partial", 3600);
  make("save.txt", 3600);
  ASSERT_EQ(::mkfifo((folder_ + "/pipe.txt.4.partial").c_str(), 0600), 0);
  // A writer holds its temporary file's lock; another open file of this process is as good.
  const int writer = ::open(held.c_str(), O_RDONLY);
  // flock belongs to the open file, not to the process, so a second open of the same path meets
  // this lock.
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);

  EXPECT_EQ(RemoveLeftoverWrites(folder_, std::chrono::minutes(1)), 1);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_))
    names.push_back(entry.path().filename());
  EXPECT_THAT(names, UnorderedElementsAre("fresh.txt.2.partial", "held.txt.3.partial",
                                          "pipe.txt.4.partial", "save.txt"));
  ::close(writer);
}

TEST_F(Files, AFullDiskLeavesTheOldFileAndNoLitter) {
  ASSERT_TRUE(WriteFileAtomically(Path(), "old"));
  // Runs in the child process of EXPECT_EXIT, so the limit does not touch the other tests.
  // Ignoring SIGXFSZ turns a write past 8 bytes into an ordinary error instead of a deadly signal.
  // Exit code 0 means that the write reported failure.
  const auto writeBeyondLimit = [&] {
    const rlimit limit{.rlim_cur = 8, .rlim_max = 8};
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(WriteFileAtomically(Path(), "more than eight bytes") ? 1 : 0);
  };
  EXPECT_EXIT(writeBeyondLimit(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadWholeFile(Path()), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

TEST_F(Files, AWriterKilledAtAnyMomentLeavesTheOldFileOrTheNewOne) {
  // The versions differ in both letter and length, so a mixed or cut text equals neither.
  const std::string versions[] = {std::string(90'000, 'a'), std::string(60'000, 'b')};
  ASSERT_TRUE(WriteFileAtomically(Path(), versions[0]));
  Random random(1);
  for (int round = 0; round < 200; ++round) {
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    ::close(started[1]);
    if (writer == 0) {
      // Starting at `round` changes which version is written first from one round to the next.
      for (int version = round;; ++version) WriteFileAtomically(Path(), versions[version % 2]);
    }
    // The pipe ends once the writer has closed its copy too, so it is running by then.
    char ignored;
    ASSERT_EQ(::read(started[0], &ignored, 1), 0);
    ::close(started[0]);
    ::usleep(random.Range(0, 3000));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);

    // The writer has been waited for, so nothing changes the file during this read.
    const std::optional<std::string> text = ReadWholeFile(Path());
    ASSERT_TRUE(text == versions[0] || text == versions[1]) << "round " << round;
  }
  EXPECT_THAT(ListFiles(folder_), ElementsAre("save.txt"));
  // Some of the kills fell in mid-write.
  RemoveLeftoverWrites(folder_, std::chrono::seconds(0));
  // An age limit of zero seconds spares no leftover for being young, so save.txt must be the only
  // entry.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

}  // namespace
}  // namespace lanternfold
