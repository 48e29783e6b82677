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
  // The digits are the same either way. With all of them given the solution is the sole one; with
  // none given the board is empty and has many.
  std::string text = "style:classic\n";
  for (int row = 0; row < kGridSize; ++row) {
    for (int column = 0; column < kGridSize; ++column) {
      // Each row is shifted by 3 from the one above, and by one more at each new band of three
      // rows, so no row, column or box repeats a digit. Row 4, column 1 has indices 3 and 0: 9 + 1
      // + 0 = 10, which leaves 1 modulo 9 and gives digit 2.
      text += "cell:" + std::to_string(row + 1) + ":" + std::to_string(column + 1) + ":" +
              std::to_string((3 * row + row / 3 + column) % kGridSize + 1) +
              (given ? ":true\n" : ":false\n");
    }
  }
  return text;
}

// Gives each test a new folder with a sound puzzle at the top and an unsound one in a subfolder,
// and runs the real command on it as a separate process.
class CheckPuzzlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the name it chose over the X's in folder_ itself, so this has to come before
    // any path is built from it.
    ASSERT_NE(::mkdtemp(folder_.data()), nullptr);
    ASSERT_TRUE(WriteFileAtomically(folder_ + "/sound.txt", PuzzleText(true)));
    std::filesystem::create_directory(folder_ + "/loose");
    ASSERT_TRUE(WriteFileAtomically(folder_ + "/loose/unsound.txt", PuzzleText(false)));
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  struct Run {
    // The exit code, or -1 if the command did not end by exiting.
    int status;
    std::string output;  // Both streams.
  };

  static Run CheckPuzzles(const std::string& arguments) {
    // The macro is a string literal, joined to the blank after it at compile time. The shell
    // splits the arguments at blanks, so one string can carry several paths.
    const std::string command = LANTERNFOLD_CHECK_PUZZLES " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    // The character is kept as an int so that EOF differs from every byte. Reading to the end
    // before pclose keeps the command from stalling on a full pipe.
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
  }

  std::string folder_ = ::testing::TempDir() + "lanternfold-XXXXXX";
};

TEST_F(CheckPuzzlesTest, ItsStatusTellsABadCommandFromAnUnsoundPuzzle) {
  using ::testing::HasSubstr;
  const std::string sound = folder_ + "/sound.txt";
  // Status 1 stands for an unsound puzzle and 2 for a bad command. A missing path gives 2 even
  // beside a sound file, and the folder case shows that subfolders are searched.
  const struct {
    std::string arguments;
    int status;
    const char* says;
  } cases[] = {
      {"--help", 0, "usage: check_puzzles FILE_OR_FOLDER..."},
      {sound, 0, "1 checked, 0 unsound, 0 not puzzles, 0 passed over"},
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

// A project keeps grade records and progress beside its levels; they are no puzzles to check, while
// any other file that is no puzzle is told apart from the unsound ones.
TEST_F(CheckPuzzlesTest, AProjectsOwnFilesArePassedOverAndOtherFilesAreNoPuzzles) {
  using ::testing::HasSubstr;
  using ::testing::Not;
  const std::string project = folder_ + "/Alpha";
  // Two of these are puzzles, four are the project's own files, and the draft is neither.
  const std::pair<std::string, std::string> files[] = {
      {"SavedPuzzles/sound.txt", PuzzleText(true)},
      {"GeneratedPuzzles/glow/glow_00001.txt", PuzzleText(true)},
      {"AnalyzedPuzzles/glow.txt", "glow_00001:2:5:24:0:True:False:True:\n"},
      {"Progress/duneSaveData.txt", "glow_00001:5\n"},
      {"Progress/sound.txt", "a game in progress\n"},
      {"duneSaveSettings.txt", "editorDirectory:/elsewhere\n"},
      {"PartialPuzzles/draft.txt", "style:classic\n\ncell:1:1:4:generic\n"},
  };
  for (const auto& [file, text] : files) {
    std::filesystem::create_directories(std::filesystem::path(project + "/" + file).parent_path());
    ASSERT_TRUE(WriteFileAtomically(project + "/" + file, text)) << file;
  }
  // Outside a project the same folder names mean nothing.
  std::filesystem::create_directories(folder_ + "/loose/Progress");
  // The second file, after the draft, that counts as no puzzle when the whole folder is checked.
  ASSERT_TRUE(WriteFileAtomically(folder_ + "/loose/Progress/notes.txt", "ideas\n"));

  // The whole folder has the project's two puzzles and the two from SetUp, so 4 are checked. An
  // unsound puzzle outranks files that are no puzzles: the status is 1 there and 3 for the project
  // alone. A run that finds nothing to check gives 1 as well.
  const struct {
    std::string arguments;
    int status;
    std::string says;
  } cases[] = {
      {project + "/SavedPuzzles " + project + "/GeneratedPuzzles", 0,
       "2 checked, 0 unsound, 0 not puzzles, 0 passed over"},
      {project, 3, "2 checked, 0 unsound, 1 not a puzzle, 4 passed over"},
      {project, 3, "PartialPuzzles/draft.txt: not a puzzle: "},
      {folder_, 1, "4 checked, 1 unsound, 2 not puzzles, 4 passed over"},
      {folder_, 1, "loose/Progress/notes.txt: not a puzzle: "},
      {project + "/AnalyzedPuzzles", 1, "0 checked, 0 unsound, 0 not puzzles, 1 passed over"},
  };
  for (const auto& [arguments, status, says] : cases) {
    const Run run = CheckPuzzles(arguments);
    EXPECT_EQ(run.status, status) << arguments;
    EXPECT_THAT(run.output, HasSubstr(says)) << arguments;
    // Files passed over are counted but not named in the output.
    EXPECT_THAT(run.output, Not(HasSubstr("AnalyzedPuzzles/glow.txt:"))) << arguments;
    EXPECT_THAT(run.output, Not(HasSubstr("Progress/duneSaveData.txt:"))) << arguments;
  }
}

}  // namespace
}  // namespace lanternfold
