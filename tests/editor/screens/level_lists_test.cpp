/*
 * Fills the project's folders with small files and checks which names the level list shows and in
 * what order. An analysis file, when there is one, decides the list of generated puzzles, and
 * otherwise the folder is listed as it stands. The filters are static members of the helper, so
 * each change in the first test adds to those before it.
 */
#include "editor/screens/lists/pe_level_select_helper.h"
#include "engine/scene/scene.h"
#include "progress/level_manager.h"
#include "testing/editor_test.h"

namespace lanternfold {
namespace {

using Helper = PE_LevelSelectHelper;
using Names = std::vector<std::string>;

class LevelListsTest : public EditorTest {
 protected:
  Names OpenList() {
    Open("EditorLevelSelectNew");
    return ListedLevels();
  }
};

TEST_F(LevelListsTest, GeneratedPuzzlesAreFilteredAndRanked) {
  // The rows left out by the default filters each fail in one way, such as no givens, no empty
  // match, difficulty 12 or a number that can't be read.
  Write("AnalyzedPuzzles/temp.txt",
        "// name:difficulty:quality:givens:steps:completed:givenMatch:emptyMatch:techniques\n"
        "poor:3:1:20:0:True:False:True:hs,9\n"
        "Second:3:4:25:0:True:False:True:hs,9,xw,1\r\n"
        "first:3:4:25:0:True:True:True:hs,9,hp,1\n"
        "lean:3:4:22:0:True:False:True:\n"
        "easy:1:0:30:0:True:False:True:hp,2\n"
        "bare:1:5:0:0:True:False:True:\n"
        "unmatched:2:5:30:0:True:False:False:\n"
        "stuck:-1:-1:30:0:False:False:True:\n"
        "fiendish:12:5:30:0:True:False:True:\n"
        "garbled:three:5:30:0:True:False:True:\n"
        "miscounted:3:5:30:0:True:False:True:hs,many\n"
        "../outside:3:5:30:0:True:False:True:\n"
        "too:short\n");
  // Difficulty rises first, then quality falls, then fewer givens win: lean has 22 and precedes
  // the two with 25.
  EXPECT_EQ(OpenList(), (Names{"easy", "lean", "first", "Second", "poor"}));

  const auto passing = [] {
    Names names;
    for (const auto& record : Helper::GetFilteredAnalysisData(PathOf("AnalyzedPuzzles/temp.txt"))) {
      names.push_back(record.levelName);
    }
    return names;
  };
  Helper::numPerDifficulty = 2;
  Helper::minGivens = 0;
  Helper::emptyMatch = false;
  // With two per difficulty, lean and first fill difficulty 3, and Second and poor are cut off.
  EXPECT_EQ(passing(), (Names{"bare", "easy", "unmatched", "lean", "first"}));
  Helper::requiredTechniques = {"hs"};
  Helper::restrictedTechniques = {"hp"};
  EXPECT_EQ(passing().size(), 5u) << "one list is not set yet";
  Helper::allowedTechniques.emplace();
  // The technique lists count once all three are set. First has hp and lean lacks hs, and neither
  // uses up a place.
  EXPECT_EQ(passing(), (Names{"Second", "poor"}));
  Helper::maxGivens = 24;
  EXPECT_EQ(passing(), Names{"poor"});
  Helper::givenMatch = true;
  EXPECT_EQ(OpenList(), Names{});
  EXPECT_TRUE(Shows("widen the filters"));
}

// Each file is listed under its name without the last four characters, and a name of no more
// than four is refused.
TEST_F(LevelListsTest, WithoutAnAnalysisEveryGeneratedFileIsListed) {
  // The name mémo has four characters but five bytes, so this also checks that characters are
  // counted.
  for (const char* file : {"b.txt", "a.txt", "old/c.txt", "old/a.txt", "notes.md", "mémo"}) {
    Write(std::string("GeneratedPuzzles/temp/") + file, "");
  }
  // The top folder comes before old, whose second a is dropped.
  EXPECT_EQ(OpenList(), (Names{"a", "b", "note", "c"}));
  EXPECT_EQ(LevelManager::instance->GetLevelSelect("editor")->levels[0].filePath,
            PathOf("GeneratedPuzzles/temp/a.txt"))
      << "a level of one name opens one board";
}

TEST_F(LevelListsTest, SavedPuzzlesAreListedByDifficulty) {
  Go("Saved Puzzles");
  EXPECT_TRUE(Shows("No saved puzzles yet"));

  Write("SavedPuzzles/graded.txt",
        "style:classic\r\nanalysis:graded:4:5:30:0:True:False:True:\r\n");
  Write("SavedPuzzles/handmade.txt", "style:classic\n");
  Write("SavedPuzzles/garbled.txt", "analysis:garbled:four:5:30:0:True:False:True:\n");
  Write("SavedPuzzles/graded.txt.bak", "");
  Write("SavedPuzzles/notes.md", "");
  Write("SavedPuzzles/old.txt/kept.sav", "style:classic\n");
  Write("SavedPuzzles/duneSaveData.txt", "");
  // Puzzles without an analysis precede the graded one. The .bak file loses four characters and
  // becomes graded.txt, while an unreadable analysis keeps garbled out.
  EXPECT_EQ(OpenList(), (Names{"graded.txt", "handmade", "kept", "graded"}));
  GoBack();
  EXPECT_EQ(CurrentSceneName(), "EditorMainMenu");
}

}  // namespace
}  // namespace lanternfold
