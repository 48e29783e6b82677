// The command that checks puzzle files, run as a script runs it.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "model/puzzle/grid_position.h"
#include "support/files.h"

namespace lanternfold {
namespace {

// Every cell of the pattern solution, given or not.
std::string PuzzleText(bool given) {
  std::string text = "style:classic\n";
  for (int row = 0; row < kGridSize; ++row) {
    for (int column = 0; column < kGridSize; ++column) {
      text += "cell:" + std::to_string(row + 1) + ":" + std::to_string(column + 1) + ":" +
              std::to_string((3 * row + row / 3 + column) % kGridSize + 1) +
              (given ? ":true\n" : ":false\n");
    }
  }
  return text;
}

class CheckPuzzlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(::mkdtemp(folder_.data()), nullptr);
    ASSERT_TRUE(WriteFileAtomically(folder_ + "/sound.txt", PuzzleText(true)));
    std::filesystem::create_directory(folder_ + "/loose");
    ASSERT_TRUE(WriteFileAtomically(folder_ + "/loose/unsound.txt", PuzzleText(false)));
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  struct Run {
    int status;
    std::string output;  // Both streams.
  };

  static Run CheckPuzzles(const std::string& arguments) {
    const std::string command = LANTERNFOLD_CHECK_PUZZLES " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
  }

  std::string folder_ = ::testing::TempDir() + "lanternfold-XXXXXX";
};

TEST_F(CheckPuzzlesTest, ItsStatusTellsABadCommandFromAnUnsoundPuzzle) {
  using ::testing::HasSubstr;
  const std::string sound = folder_ + "/sound.txt";
  const struct {
    std::string arguments;
    int status;
    const char* says;
  } cases[] = {
      {"--help", 0, "usage: check_puzzles FILE_OR_FOLDER..."},
      {sound, 0, "1 checked, 0 unsound"},
      {folder_, 1, "unsound.txt: several solutions"},
      {"", 2, "usage:"},
      {"--quiet " + sound, 2, "unknown option --quiet"},
      {sound + " " + folder_ + "/missing.txt", 2, "no file or folder"},
  };
  for (const auto& [arguments, status, says] : cases) {
    const Run run = CheckPuzzles(arguments);
    EXPECT_EQ(run.status, status) << arguments;
    EXPECT_THAT(run.output, HasSubstr(says)) << arguments;
  }
}

}  // namespace
}  // namespace lanternfold
