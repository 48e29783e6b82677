/*
 * Runs the puzzle generator on a level saved as "temp" and checks what it counts, writes and
 * reports. OpenOn stores the grid in the project, then opens a scene whose generator is wired to a
 * text panel and to a callback that counts the grids shown. A test then calls Generate and lets
 * frames pass until some state is reached. Results are read from the generator itself, its panel,
 * the log and the files in the project. The last test calls the solution counter directly, without
 * a scene.
 */
#include "editor/screens/pe_puzzle_generator.h"

#include <gmock/gmock.h>

#include "editor/generator/levels.h"
#include "editor/workspace/project.h"
#include "model/solver_grid/solution_counter.h"
#include "puzzle_kit/captured_log.h"
#include "support/files.h"
#include "testing/app_test.h"

namespace lanternfold {
namespace {

using generator::EmptyLevel;
using generator::Level;
using kit::PuzzleBuilder;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::StartsWith;

class GeneratorTest : public AppTest {
 protected:
  GeneratorTest() {
    Boot(GameID::Dune);
    SharedRandom().Seed(1);
  }

  // The level is saved before the scene opens, because the generator receives only its name. The
  // sum "12" is stored with it and comes back in the panel as "sum: 12".
  PE_PuzzleGenerator& OpenOn(const PE_PuzzleGrid& level) {
    Project::Current().SaveLevel("temp", level, "12");
    Open([this](SceneObject& root) {
      auto& generator = root.Add<PE_PuzzleGenerator>();
      generator.levelName = "temp";
      generator.levelInfo = &root.Add<Text>();
      generator.showGrid = [this](const PE_PuzzleGrid&) { ++gridsShown_; };
    });
    return *Find<PE_PuzzleGenerator>();
  }

  static std::string Panel() { return Find<PE_PuzzleGenerator>()->levelInfo->GetText(); }
  // Counts the puzzles held by the project, so the number stays when stopping sets the generator's
  // own count back to 0.
  static int Files() { return Project::Current().GetNumGeneratedForLevel("temp"); }

  int gridsShown_ = 0;
};

TEST_F(GeneratorTest, SavesAndCountsPuzzlesUntilStopped) {
  PE_PuzzleGenerator& generator = OpenOn(EmptyLevel("classic"));
  generator.Generate();
  // A second call while the first run is going must change nothing; the frame count below would
  // expose a second run.
  generator.Generate();
  ASSERT_TRUE(AdvanceUntil([&] { return generator.Info().numGenerated == 2; }));
  // The first number belongs to this run, the one in brackets to the level's files. After the stop
  // the same line reads "0 (2)".
  EXPECT_THAT(Panel(),
              HasSubstr("2 (2) generated puzzles\n\ngiven matches: 0\nempty matches: 2\n"));
  EXPECT_NE(generator.Info().previousElapsed, "00:00:00");

  Advance(0.3);
  const int shownBefore = gridsShown_;
  // Five frames must show five grids; two runs side by side would show ten.
  Frames(5);
  EXPECT_EQ(gridsShown_, shownBefore + 5) << "one run, one step a frame";

  generator.StopGenerating();
  Advance(2);
  EXPECT_EQ(gridsShown_, shownBefore + 5);
  EXPECT_EQ(Files(), 2);
  EXPECT_EQ(Panel(),
            "<b>temp</b>\nclassic\nsum: 12\n\n0 (2) generated puzzles\n\ngiven matches: 0\n"
            "empty matches: 0\n\ncurrent: 00:00:00\nprevious: 00:00:00\ntotal: 00:00:00\n\n");
}

TEST_F(GeneratorTest, DoesNotStartOnALevelThatCanGiveNoPuzzle) {
  // The first two grids clash in their known digits: two fives in row 1, and a thermometer that
  // falls from 5 to 4. The other two are refused for a line, with no digit given.
  const std::pair<PE_PuzzleGrid, const char*> hopeless[] = {
      {PuzzleBuilder().Known("r1c1=5 r1c9=5"), "breaks its own rules"},
      {PuzzleBuilder("thermometer").Line("thermo", "r1c1 r1c2").Known("r1c1=5 r1c2=4"),
       "breaks its own rules"},
      {PuzzleBuilder("zipper_lines").Line("zipper", "r1c1 r1c2 r1c3"), "rule of zipper lines"},
      {PuzzleBuilder("arrow").Line("arrow", "r3c4 r3c5"), "arrow from r3c4 to r3c5"},
  };
  for (const auto& [built, why] : hopeless) {
    PE_PuzzleGenerator& generator = OpenOn(Level(built));
    // Made after OpenOn and anew for each level, so the line found below comes from this level's
    // Generate.
    const CapturedLog log;
    generator.Generate();
    Frames(3);
    EXPECT_FALSE(generator.IsGenerating());
    EXPECT_THAT(generator.Failure(), HasSubstr(why));
    EXPECT_THAT(log.lines, Contains(StartsWith("not generating temp: The ")));
    EXPECT_EQ(generator.Info().totalElapsed, "00:00:00");
  }
}

TEST_F(GeneratorTest, SaysWhyItsPassesKeepFailing) {
  PE_PuzzleGenerator& generator = OpenOn(EmptyLevel("classic"));
  // The first test gets empty matches and no given ones from this same level, so allowing given
  // matches only keeps the passes failing.
  generator.settings.givenMatchesOnly = true;
  // With no waiting time the explanation is due at once, and the test need not sit through a long
  // run.
  generator.secondsBeforeExplaining = 0;
  generator.Generate();
  ASSERT_TRUE(AdvanceUntil([&] { return !generator.Trouble().empty(); }));
  EXPECT_TRUE(generator.IsGenerating()) << "a slow level may yet give a puzzle";
  EXPECT_EQ(generator.Trouble(), "No puzzle yet: the cells marked Given never solve it alone.");
  generator.StopGenerating();
  EXPECT_EQ(generator.Trouble(), "");
}

TEST_F(GeneratorTest, AFailedWriteEndsTheRunUncounted) {
  PE_PuzzleGenerator& generator = OpenOn(EmptyLevel("classic"));
  // A plain file now stands where the folder for generated puzzles belongs, so the first puzzle
  // found cannot be stored.
  WriteFileAtomically(Project::Current().GeneratedPuzzlesFolder(), "a file in the folder's way");
  generator.Generate();
  ASSERT_TRUE(AdvanceUntil([&] { return !generator.IsGenerating(); }));
  EXPECT_THAT(generator.Failure(), HasSubstr("could not be written"));
  EXPECT_EQ(generator.Info().numGenerated, 0);
}

TEST_F(GeneratorTest, TheAnalyserDoesWithoutRejectedTechniques) {
  PE_PuzzleGenerator& generator = OpenOn(EmptyLevel("partial_xv"));
  generator.rejectedTechniques = [] { return std::vector<std::string>{"hs"}; };
  generator.Generate();
  ASSERT_TRUE(AdvanceUntil([&] { return Files() == 1; }));
  const auto text =
      ReadWholeFile(*Project::Current().GeneratedFolderOf("temp") + "/temp_00001.txt");
  // Makes sure that the analysis names some technique at all; without this the check for a missing
  // "hs" would also pass on an empty analysis.
  EXPECT_THAT(text.value(), ::testing::ContainsRegex("analysis:.*[a-z],[0-9]"));
  // The class before the name and the comma after it match a whole entry: ":hs," is found, ":xhs,"
  // is not.
  EXPECT_THAT(text.value(), ::testing::Not(::testing::ContainsRegex("[:,]hs,")));
}

TEST_F(GeneratorTest, TheAnalyserAsksForRejectedTechniquesAtEachRun) {
  PE_PuzzleGenerator& generator = OpenOn(EmptyLevel("partial_xv"));
  int asked = 0;
  // The author rejects a technique just after the first dot has been judged.
  generator.rejectedTechniques = [&asked] {
    return ++asked == 1 ? std::vector<std::string>() : std::vector<std::string>{"hs"};
  };
  generator.Generate();
  ASSERT_TRUE(AdvanceUntil([&] { return Files() == 1; }));
  // More than two calls prove that the list is fetched again during the work, so the saved puzzle
  // has to follow the later answer.
  EXPECT_GT(asked, 2);
  const auto text =
      ReadWholeFile(*Project::Current().GeneratedFolderOf("temp") + "/temp_00001.txt");
  EXPECT_THAT(text.value(), ::testing::Not(::testing::ContainsRegex("[:,]hs,")));
}

TEST_F(GeneratorTest, TheDebugKeysJudgeTheSavedLevel) {
  OpenOn(EmptyLevel("king_chess"));
  const CapturedLog log;
  Press(Key::Q);
  Press(Key::W);
  EXPECT_THAT(log.lines, IsSupersetOf({"valid: True king_chess", "numSolutions: 2"}));
}

// An empty grid has far more than two solutions, and 1000 positions suffice to find two. Ten
// positions cannot even fill its 81 cells, so the answer is nullopt, meaning undecided and not "no
// solution".
TEST(SolutionCount, GivesUpAfterItsPositions) {
  EXPECT_EQ(CountSolutionsUpToTwo(PE_PuzzleGrid(), 1000), 2);
  EXPECT_EQ(CountSolutionsUpToTwo(PE_PuzzleGrid(), 10), std::nullopt);
}

}  // namespace
}  // namespace lanternfold
