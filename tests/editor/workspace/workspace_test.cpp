/*
 * Checks how projects, levels and stored grids are named, found and written as files under the
 * SudokuPuzzles folder. Tests either go through Workspace and Project or place files by hand with
 * Put, then compare the returned values with what is on disk. Names are the common thread: they
 * are trimmed, checked before anything is written, and numbered for generated puzzles. Existing
 * files must survive a damaged read or a second copy.
 */
#include "editor/workspace/workspace.h"

#include <gmock/gmock.h>

#include <set>

#include "editor/workspace/file_tree.h"
#include "editor/workspace/names.h"
#include "editor/workspace/project.h"
#include "model/editor/pe_puzzle_editor.h"
#include "puzzle_kit/captured_log.h"
#include "support/files.h"
#include "testing/app_test.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class WorkspaceTest : public AppTest {
 protected:
  WorkspaceTest() { Boot(GameID::Dune); }

  // A failed ASSERT leaves only this helper, not the test that called it; the test is still marked
  // as failed.
  void Put(const std::string& folder, const std::string& file, std::string_view text) {
    ASSERT_TRUE(CreateFolders(root_ + "/" + folder));
    ASSERT_TRUE(WriteFileAtomically(root_ + "/" + folder + "/" + file, text));
  }

  const std::string root_ = platform.DocumentsFolder() + "/SudokuPuzzles";
};

TEST_F(WorkspaceTest, ProjectsNeedAFreePlainNameOfFourCharacters) {
  const Workspace workspace = Workspace::Current();
  // The folder of stored grids sits among the projects. It must block its own name, in any case,
  // and stay out of the project list.
  CreateFolders(root_ + "/ValidGrids");
  EXPECT_EQ(workspace.CreateProject("  Zinc "), "Zinc");
  EXPECT_EQ(workspace.CreateProject("My ValidGrids"), "My ValidGrids");
  const std::string longest(kLongestProjectName, 'z');
  EXPECT_EQ(workspace.CreateProject(longest), longest);
  // " abc " has three characters once trimmed, and "äöü" has three although it takes six bytes in
  // UTF-8. "validgrids" differs from an existing folder only in case, and the last name is one
  // character too long.
  for (const std::string& refused : std::vector<std::string>{
           "Zinc", " abc ", "äöü", "../Zinc2", "a:bcd", "validgrids", "", longest + "z"}) {
    EXPECT_EQ(workspace.CreateProject(refused), std::nullopt) << refused;
  }
  EXPECT_THAT(workspace.ListProjects(), ElementsAre("My ValidGrids", "Zinc", longest));
  EXPECT_THAT(ListFolders(root_ + "/Zinc"),
              ElementsAre("AnalyzedPuzzles", "GeneratedPuzzles", "PartialPuzzles", "SavedPuzzles"));
}

TEST_F(WorkspaceTest, ALevelIsCreatedWhenOpenedAndKeptWhenDamaged) {
  // Has to be set before the project is fetched, so that its folders are found below the new
  // place.
  PE_PuzzleEditor::DIRECTORY = platform.Home() + "/Elsewhere";
  const Project project = Project::Current();
  const std::string folder = platform.Home() + "/Elsewhere/SudokuPuzzles/default/PartialPuzzles";
  EXPECT_EQ(project.GetPuzzleGrid("temp")->style, "classic");
  // Opening a level that does not exist yields a classic grid and leaves an empty file behind.
  EXPECT_EQ(ReadWholeFile(folder + "/temp.txt"), "");

  PE_PuzzleGrid grid;
  grid.style = "arrow";
  EXPECT_TRUE(project.SaveLevel(" bows ", grid, ""));
  EXPECT_EQ(project.GetPuzzleGrid("bows")->style, "arrow");

  // A file that cannot be parsed must not be taken for a new level: the call gives nothing, and
  // the text stays for the user to rescue.
  WriteFileAtomically(folder + "/temp.txt", "cell:one");
  WriteFileAtomically(folder + "/notes.txt.bak", "");
  EXPECT_FALSE(project.GetPuzzleGrid("temp"));
  EXPECT_EQ(ReadWholeFile(folder + "/temp.txt"), "cell:one");
  EXPECT_THAT(project.ListLevels(), ElementsAre("bows", "temp"));
}

TEST_F(WorkspaceTest, ARefusedNameWritesNothingAndIsLogged) {
  const Project project = Project::Current();
  PE_PuzzleGrid grid;
  for (const char* name : {"", " ", "..", "../up", "a\\b", "a:b", "duneSaveData"}) {
    const CapturedLog log;
    // The chain goes on only while each call fails, so all five run and each has to log one line.
    // A single success would cut it short and fail the test.
    EXPECT_FALSE(project.GetPuzzleGrid(name) || project.SaveLevel(name, grid, "") ||
                 project.SaveCompletePuzzleFromEditor(name, grid, "") ||
                 project.SaveCompletePuzzle(grid, name) || project.SaveAnalyzedData({}, name))
        << name;
    EXPECT_EQ(log.lines.size(), 5u) << name;
  }
  EXPECT_FALSE(Workspace::Current().GetRandomValidGrid("../up", SharedRandom()));
  // Fetching the project and being refused may not even create its folders.
  EXPECT_THAT(ListFolders(root_), IsEmpty());
}

TEST_F(WorkspaceTest, GeneratedPuzzlesTakeTheFirstFreeNumberAfterTheCount) {
  const Project project = Project::Current();
  PE_PuzzleGrid grid;
  // Needed by saveNext, which reads the new name from the record that saving has filled in.
  grid.analysisData.emplace();
  const auto saveNext = [&] {
    return project.SaveCompletePuzzle(grid, "temp") ? grid.analysisData->levelName : "";
  };
  EXPECT_EQ(project.GetNumGeneratedForLevel("temp"), 0);
  EXPECT_EQ(saveNext(), "temp_00001");
  // A file counts even in a subfolder and without an extension. With temp_00001 that makes two, so
  // the next number tried is 3.
  Put("default/GeneratedPuzzles/temp/kept", "stray", "");
  EXPECT_EQ(saveNext(), "temp_00003");

  const std::string folder = *project.GeneratedFolderOf("temp");
  RemoveFile(folder + "/temp_00001.txt");
  // Two files are left, the stray one and number 3. Counting suggests 3 again, which is taken, so
  // 4 is used and the freed number 1 is not.
  EXPECT_EQ(saveNext(), "temp_00004");
  EXPECT_EQ(project.GetNumGeneratedForLevel("temp"), 3);
  EXPECT_THAT(*ReadWholeFile(folder + "/temp_00003.txt"), HasSubstr("analysis:temp_00003:"));
}

TEST_F(WorkspaceTest, ACopyNeverReplacesASavedPuzzle) {
  const Project project = Project::Current();
  Put("in", "a.txt", "first");
  Put("in", "b.txt", "second");
  EXPECT_TRUE(project.CopyIntoSavedPuzzles(root_ + "/in/a.txt", "kept"));
  EXPECT_FALSE(project.CopyIntoSavedPuzzles(root_ + "/in/b.txt", "kept"));
  // A missing source must not leave an empty target, as the single file below confirms.
  EXPECT_FALSE(project.CopyIntoSavedPuzzles(root_ + "/in/missing.txt", "other"));
  const auto saved = ListFilesBelow(project.SavedPuzzlesFolder());
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(LevelNameOf(saved[0]), "kept");
  EXPECT_EQ(ReadWholeFile(saved[0]), "first");
}

TEST_F(WorkspaceTest, AStoredGridIsAnyReadableOneOfItsStyle) {
  const Workspace workspace = Workspace::Current();
  Random random(1);
  EXPECT_FALSE(workspace.GetRandomValidGrid("xv", random));
  // Even a fruitless search creates the folder, so the user can see where grids belong.
  EXPECT_TRUE(FolderExists(root_ + "/ValidGrids/xv"));

  // Three files qualify: a.txt, b.txt in a subfolder, and e.txt.old, whose name contains ".txt".
  // The folder "xv.txt" lies beside "xv" and not in it, so its picture does not count.
  Put("ValidGrids/xv", "a.txt", "sum:1");
  Put("ValidGrids/xv/more", "b.txt", "sum:2");
  Put("ValidGrids/xv", "damaged.txt", "sum:three");
  Put("ValidGrids/xv", "c.png", "sum:4");
  Put("ValidGrids/xv", "e.txt.old", "sum:6");
  Put("ValidGrids/xv.txt", "f.png", "sum:7");
  Put("ValidGrids/classic", "d.txt", "sum:5");
  std::set<int> drawn;
  // A draw that stopped at damaged.txt would give an empty optional, and value() would throw.
  // Thirty draws from three grids miss one of them with a chance of about 1 in 60,000, and the
  // seed fixes the outcome.
  for (int i = 0; i < 30; ++i) drawn.insert(workspace.GetRandomValidGrid("xv", random).value().sum);
  EXPECT_THAT(drawn, ElementsAre(1, 2, 6));
}

}  // namespace
}  // namespace lanternfold
