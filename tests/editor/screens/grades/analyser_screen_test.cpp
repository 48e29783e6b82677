/*
 * Exercises the analyzer page, which gathers the grades of a level's generated puzzles into one
 * analysis file, and the technique filters it shares with the generator and the level list. Most
 * tests write small puzzle files, run a batch and compare the analysis file with the text on the
 * panel. A batch either copies the records found in the files or solves the puzzles again, and it
 * spreads over frames, so tests advance time until it is done. The filters are static and carry
 * the author's choices to the list and back.
 */
#include "editor/screens/grades/analyser_screen.h"

#include "analyser/technique_families.h"
#include "editor/screens/grades/pe_technique_toggle.h"
#include "editor/screens/lists/analysis_records.h"
#include "editor/screens/lists/pe_level_select_helper.h"
#include "editor/screens/pe_puzzle_generator.h"
#include "engine/scene/scene.h"
#include "engine/widgets/scroll_view.h"
#include "play/level_launch.h"
#include "support/debug_log.h"
#include "support/files.h"
#include "testing/editor_test.h"
#include "testing/puzzle_test.h"

namespace lanternfold {
namespace {

using Filters = PE_LevelSelectHelper;
using Names = std::vector<std::string>;

const std::string kAnalysisFile = "AnalyzedPuzzles/temp.txt";
const std::string kFolder = "GeneratedPuzzles/temp/";

// Derives from the puzzle fixture just to call its PuzzleText. The test for rows below the first
// leaves the nine cells of row 1 to be solved, which agrees with the grade “hs,9” expected further
// down.
struct SamplePuzzle : PuzzleTest {
  static std::string Text() {
    return PuzzleText("style:classic", 9, [](GridPosition cell) { return cell.row > 1; });
  }
};

// Builds one line of an analysis file, newline included. The techniques come last as names with
// counts, as in “hs,4,np,1”. Puzzle files hold the same line after “analysis:”.
std::string Record(const std::string& name, const std::string& techniques = "") {
  return name + ":2:5:30:0:True:False:True:" + techniques + "\n";
}

class AnalyserScreenTest : public EditorTest {
 protected:
  static AnalyserScreen& Screen() { return *Find<AnalyserScreen>(); }

  void Analyze() {
    ClickText("Analyze");
    ASSERT_TRUE(AdvanceUntil([] { return !Screen().IsAnalyzing(); }));
  }

  // The toggle may lie outside the visible part of its list, so it is scrolled into view and a
  // frame is run before the click.
  void Answer(const std::string& toggle) {
    const SceneObject& object = *SceneRoot().FindDescendant(toggle);
    object.GetInParents<ScrollView>()->Reveal(object);
    Frames();
    Click(object);
  }
};

TEST_F(AnalyserScreenTest, TheBatchGathersEveryRecordAndPassesOverBadFiles) {
  const std::string stuck = "b:1:-1:30:0:False:False:True:\n";
  Write(kFolder + "a.txt", "style:classic\r\nanalysis:" + Record("a") + "analysis:" + Record("a2"));
  // The first record is sound but tells of a puzzle that was not solved. The second has a word
  // where the others have a number, so it must be left out without losing the first.
  Write(kFolder + "b.txt", "analysis:" + stuck + "analysis:b:hard:5:30:0:True:False:True:\n");
  Write(kFolder + "c.txt", "style:classic\n");
  Write(kFolder + "old/d.txt", "analysis:" + Record("d"));
  Go("Analyze");
  EXPECT_TRUE(
      Shows("temp\nclassic\n\nAnalysis Not Found\n\n0 analyzed out of 4\nelapsed: 00:00:00"));

  Analyze();
  // Four files give four records, but not one each: a.txt holds two, c.txt none, and the one in
  // the subfolder “old” counts as well.
  EXPECT_EQ(Read(kAnalysisFile), Record("a") + Record("a2") + stuck + Record("d"));
  EXPECT_TRUE(Shows("Analysis Found\n\n4 analyzed out of 4"));
  // All but the record of b, which says False where the others say True.
  EXPECT_EQ(Screen().Info().numSolved, 3);

  // As the author finds it on coming back.
  ClickText("Stop");
  EXPECT_TRUE(Shows("Analysis Found\n\n4 analyzed out of 4"));
  EXPECT_EQ(Screen().Info().numSolved, 3);
  Analyze();
  EXPECT_TRUE(Shows("Analysis Found\n\n4 analyzed out of 4")) << "a batch counts afresh";
  // With a fifth file in the folder, the analysis written for four no longer matches. The panel
  // must say so when it reads its state again, and Play must stay on the page.
  Write(kFolder + "e.txt", "analysis:" + Record("e"));
  ClickText("Stop");
  EXPECT_TRUE(Shows("Analysis Not Found"));
  Go("Play");
  EXPECT_EQ(CurrentSceneName(), "EditorPuzzleAnalyzer");
}

TEST_F(AnalyserScreenTest, ThePanelFollowsTheOpenLevelFromFrameToFrame) {
  Write(kFolder + "a.txt", "analysis:" + Record("a"));
  Write("GeneratedPuzzles/other/a.txt", "analysis:" + Record("a"));
  Write("GeneratedPuzzles/other/b.txt", "analysis:" + Record("b"));
  Go("Analyze");
  EXPECT_TRUE(Shows("temp\nclassic\n\nAnalysis Not Found\n\n0 analyzed out of 1"));

  // Set directly, without opening the page again: a frame is enough for the panel to show the
  // other level and to count its two files.
  PE_PuzzleManager::LEVEL_NAME = "other";
  Frames();
  EXPECT_TRUE(Shows("other\nclassic\n\nAnalysis Not Found\n\n0 analyzed out of 2"));
  Analyze();
  EXPECT_EQ(Read("AnalyzedPuzzles/other.txt"), Record("a") + Record("b"));
  EXPECT_TRUE(Shows("Analysis Found\n\n2 analyzed out of 2"));
}

TEST_F(AnalyserScreenTest, AnEmptyOrUnwrittenAnalysisIsNotFound) {
  Go("Analyze");
  // No puzzle folder has been written yet, which gets a message of its own, apart from that for
  // files without a grade.
  Analyze();
  EXPECT_TRUE(Shows("Nothing to analyze: the generator has made no puzzles of this level yet."));

  Write(kFolder + "a.txt", "style:classic\n");
  Write(kFolder + "b.txt", "style:classic\n");
  const auto analyzeUngraded = [this] {
    Open("EditorPuzzleAnalyzer");
    Analyze();
  };
  analyzeUngraded();
  EXPECT_TRUE(Shows("Nothing to analyze: the 2 files of this level hold no grade."));
  EXPECT_FALSE(PathExists(PathOf(kAnalysisFile))) << "no empty analysis is written";
  EXPECT_FALSE(Screen().Info().analysisFileFound);
  EXPECT_FALSE(PE_AnalyserInfo::DoesAnalysisFileExist("temp"));
  ScreenshotEveryWay("analyser-nothing-to-analyze", analyzeUngraded);
  // An analysis file without content counts as no analysis, just like a missing one.
  Write(kAnalysisFile, "");
  EXPECT_FALSE(PE_AnalyserInfo::DoesAnalysisFileExist("temp"));
  RemoveFile(PathOf(kFolder + "b.txt"));

  Write(kFolder + "a.txt", "analysis:" + Record("a"));
  RemoveFile(PathOf(kAnalysisFile));
  // A folder in the place of the analysis file makes writing it fail. The empty file from above
  // has to be removed first, as it holds the same path.
  CreateFolders(PathOf(kAnalysisFile));
  Analyze();
  EXPECT_FALSE(Screen().Info().analysisFileFound);
}

TEST_F(AnalyserScreenTest, ABatchThatSolvesAgainCanBeStoppedOrStartedOver) {
  constexpr auto kSolvedAgain = AnalyserScreen::Grades::SolvedAgain;
  for (const char* file : {"a.txt", "b.txt"}) Write(kFolder + file, SamplePuzzle::Text());
  // Cannot be read as a puzzle, so it counts towards the three files but never among the analyzed
  // ones.
  Write(kFolder + "c.txt", "cell:one\n");
  Write(kAnalysisFile, Record("old"));
  Go("Analyze");

  Screen().AnalyzePuzzles(kSolvedAgain);
  Advance(0.5);
  EXPECT_TRUE(Shows("1 analyzed out of 3"));
  Go("Stop");
  // A stopped batch leaves the earlier analysis as it was, although one puzzle had been solved by
  // then.
  EXPECT_EQ(Read(kAnalysisFile), Record("old"));

  Screen().AnalyzePuzzles(kSolvedAgain);
  Advance(0.5);
  // Started while the batch before is still running. It must begin again from the first file, so
  // two records are expected, without a second one for a.
  Screen().AnalyzePuzzles(kSolvedAgain);
  Advance(2);
  EXPECT_TRUE(Shows("2 analyzed out of 3"));
  const std::vector<PE_AnalysisData> records = GetAnalysisData(PathOf(kAnalysisFile));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].levelName, "b");
  EXPECT_EQ(records[1].techniquesUsed, "hs,9");
}

TEST_F(AnalyserScreenTest, PlayHandsTheControlsToTheListAndTheyAreFoundAgain) {
  // Just a passes the answers given below: it has np and lacks xw. The puzzle b is rejected for
  // its xw, and c lacks the required np.
  Write(kFolder + "a.txt", "analysis:" + Record("a", "hs,4,np,1"));
  Write(kFolder + "b.txt", "analysis:" + Record("b", "hs,4,np,1,xw,1"));
  Write(kFolder + "c.txt", "analysis:" + Record("c", "hs,4"));
  // Set as though saved puzzles had been listed before; Play must still list the generated ones.
  Filters::savedPuzzles = true;
  Go("Analyze");
  Analyze();
  ClickObject("Most givens");
  ClickText("Cells marked Empty start empty");
  ClickText("Show Techniques");
  // The later answer for the same technique replaces the earlier one, so a, which uses it, stays
  // in the list.
  Answer("Naked Pair: reject");
  Answer("Naked Pair: require");
  Answer("X-Wing: reject");
  ClickText("Hide Techniques");

  // The second visit gives no answers again, so it passes only if the controls and the analysis
  // outlast the way to the list and back.
  for (int visit = 0; visit < 2; ++visit) {
    Go("Play");
    EXPECT_EQ(ListedLevels(), Names{"a"});
    EXPECT_EQ(Filters::minGivens, 0);
    EXPECT_NEAR(Filters::maxGivens, 40, 1);
    EXPECT_TRUE(Filters::emptyMatch);
    GoBack();
    EXPECT_NE(FindText(std::to_string(Filters::maxGivens)), nullptr);
  }
}

TEST_F(AnalyserScreenTest, TheGeneratorsTogglesRejectTechniquesEvenWhenHidden) {
  Go("Generate");
  ClickText("Show Techniques");
  // Each family has two toggles, one to require it and one to reject it.
  EXPECT_EQ(FindAll<PE_TechniqueToggle>().size(), 2 * std::size(kTechniqueFamilies));
  EXPECT_TRUE(Shows("enabled") && Shows("disabled"));
  Answer("X-Wing: reject");
  Screenshot("editor-generator-techniques");
  ClickText("Hide Techniques");
  EXPECT_EQ(Find<PE_PuzzleGenerator>()->rejectedTechniques(), Names{"xw"});
}

TEST_F(AnalyserScreenTest, TheKeyTGradesThePuzzleBeingPlayed) {
  Write("SavedPuzzles/row.txt", SamplePuzzle::Text());
  // Names the puzzle to play by hand, as no list is visited. It must be set before the scene is
  // opened.
  LevelLaunch::current.levelName = "row";
  LevelLaunch::current.filePath = PathOf("SavedPuzzles/row.txt");
  Open("Puzzle");
  std::string log;
  const DebugLogSink earlier = SetDebugLogSink([&](std::string_view line) { log += line; });
  Press(Key::T);
  // The sink writes to a local string, so the earlier one is put back before that string goes out
  // of scope.
  SetDebugLogSink(earlier);
  EXPECT_NE(log.find(", techniques: hs,9"), std::string::npos) << log;
}

}  // namespace
}  // namespace lanternfold
