// Holds the shipped packs to what the game promises about them.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "board/plain_host.h"
#include "engine/platform.h"
#include "exact/rules.h"
#include "exact/verdict.h"
#include "hints/panel/hint_texts.h"
#include "maker/grader.h"
#include "play/screen/popup/level_messages.h"
#include "progress/pack_list.h"
#include "support/lists.h"
#include "support/text.h"
#include "testing/app_test.h"

namespace lanternfold::maker {
namespace {

// The IDs of the packs held to a higher bar in PacksRiseFromAGentleStartAndOpenInOrder: 25 levels
// rather than 8, and a last level of difficulty 8 or more.
constexpr std::string_view kStylePacks[] = {"classic", "sandwich", "thermo", "killer", "arrow",
                                            "knight",  "king",     "queen",  "miracle"};

std::optional<std::string> LoadAsset(const std::string& path) {
  return Platform::Current().LoadText(path);
}

class Catalogue : public AppTest {
 protected:
  void SetUp() override {
    Boot(GameID::Lanternfold);
    packs_ = ReadPackList(LoadAsset).packs;
    // A failed assertion in SetUp keeps the test body from running, so no test can pass by walking
    // an empty or shortened list.
    ASSERT_EQ(packs_.size(), 23);
  }

  static std::shared_ptr<PuzzleGrid> Load(const LevelSelect& pack, const LevelInfo& level) {
    const auto isListed = [&pack](std::string_view id) { return id == pack.levelSelectID; };
    return LoadPackagedPuzzle(level.levelName, GameID::Lanternfold, pack.levelSelectID, isListed,
                              LoadAsset);
  }

  // The grid is sure to live only until check returns, so a check must copy what it wants to keep
  // of it. An ASSERT inside a check ends that one call, and the walk goes on with the next level.
  template <class Check>
  void ForEachLevel(Check check) const {
    for (const LevelSelect& pack : packs_) {
      for (const LevelInfo& level : pack.levels) {
        SCOPED_TRACE(level.levelName);
        check(level, *Load(pack, level));
      }
    }
  }

  std::vector<LevelSelect> packs_;
};

TEST_F(Catalogue, EveryPuzzleObeysItsRulesHasOneSolutionAndNeedsItsVariant) {
  std::set<std::string_view> rulesInPlay;
  ForEachLevel([&](const LevelInfo&, const PuzzleGrid& grid) {
    EXPECT_EQ(exact::Verify(grid).ToString(), "sound");
    const std::vector<std::string_view> rules = exact::RulesOf(grid);
    EXPECT_TRUE(rules.empty() || exact::NeedsItsVariant(grid));
    // Two truth values are compared, so the rule without its text fails just as the text without
    // its rule does.
    EXPECT_EQ(ListContains(rules, "queen"), ContainsText(grid.customRules, "queen's move"));
    rulesInPlay.insert(rules.begin(), rules.end());
  });
  EXPECT_GE(rulesInPlay.size(), 30);
}

// A rule that the page shows and the solver lacks would go unchecked; the reverse would be unfair.
TEST_F(Catalogue, TheRulesPageHasOneParagraphForEachRuleThatTheSolverApplies) {
  ForEachLevel([](const LevelInfo&, const PuzzleGrid& grid) {
    const std::string page = RulesText(grid, GameID::Lanternfold);
    const auto isHeaded = [](std::string_view line) { return line.starts_with("<b>"); };
    // Counts the headed paragraphs, then evens out where page and solver count differently. Three
    // headings, two of them "How to Play" and "Classic:", leave 3 - 1 - 1 = 1, to match a single
    // rule from RulesOf.
    int paragraphs = std::ranges::count_if(Split(page, '\n'), isHeaded);
    for (std::string_view heading :
         {"How to Play", "Classic:", "Irregular:", "Fog of War", "Fog XV"}) {
      paragraphs -= ContainsText(page, heading);
    }
    paragraphs += ContainsText(page, "Domino");  // Kropki and XV in one.
    EXPECT_EQ(paragraphs, std::ssize(exact::RulesOf(grid))) << page;
  });
}

TEST_F(Catalogue, EveryPuzzleIsSolvedWithoutGuessingAtItsStatedDifficulty) {
  ForEachLevel([](const LevelInfo& level, const PuzzleGrid& grid) {
    const Grader grader(grid);
    const std::optional<Grade> grade = grader.Solve();
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->difficulty, level.difficulty);
    // The flag must be set exactly when the grader has no smart hints; such a puzzle then needs
    // three written hints instead of one.
    EXPECT_EQ(grid.HasCustomString("disableSmartHints"), !grader.HasSmartHints());
    EXPECT_GE(grid.hints.size(), grader.HasSmartHints() ? 1 : 3);
  });
}

TEST_F(Catalogue, LevelsAreDistinctAndFullyDescribed) {
  // Both sets outlive the walk, so a name or title may not come back in another pack either.
  std::set<std::string> names;
  std::set<std::string> titles;
  ForEachLevel([&](const LevelInfo& level, const PuzzleGrid& grid) {
    EXPECT_TRUE(names.insert(level.levelName).second);
    EXPECT_TRUE(titles.insert(grid.info.title).second);
    EXPECT_EQ(level.title, grid.info.title);
    EXPECT_EQ(GetLevelMessage(level.popupMessageID).empty(), level.popupMessageID.empty());
    EXPECT_GT(level.goldTime, 0);
    EXPECT_GT(level.silverTime, level.goldTime);
  });
}

TEST_F(Catalogue, PacksRiseFromAGentleStartAndOpenInOrder) {
  for (const LevelSelect& pack : packs_) {
    SCOPED_TRACE(pack.levelSelectID);
    const bool isStylePack = ListContains(kStylePacks, pack.levelSelectID);
    // Ends the test if the pack is too short, so front() and back() below have a level to read.
    ASSERT_GE(pack.levels.size(), isStylePack ? 25 : 8);
    EXPECT_LE(pack.levels.front().difficulty, 2);
    EXPECT_TRUE(!isStylePack || pack.levels.back().difficulty >= 8);
    EXPECT_TRUE(std::ranges::is_sorted(pack.levels, {}, &LevelInfo::difficulty));
    int stars = 0;
    for (const LevelInfo& level : pack.levels) {
      // The sum still leaves this level out, so it is what the earlier ones can earn. After
      // difficulties 1, 2 and 2 the fourth level may ask for 5 at most, and the first for none.
      EXPECT_LE(level.requiredStars, stars) << level.levelName;
      // A picture counts its finished parts by the level's index, so no level may be skipped.
      if (const WormPreview picture = Load(pack, level)->wormPreview; !picture.id.empty()) {
        // The pointer difference is the index, which holds because level refers into the vector
        // and is no copy.
        EXPECT_EQ(picture.index, &level - pack.levels.data());
        EXPECT_EQ(level.requiredStars, stars) << level.levelName;
      }
      stars += level.difficulty;
    }
  }
}

TEST_F(Catalogue, EveryBoardIsBuiltWithEachOfItsClues) {
  SceneObject* root = nullptr;
  Open([&](SceneObject& scene) { root = &scene; });
  for (const LevelSelect& pack : packs_) {
    for (const LevelInfo& level : pack.levels) {
      PlainHost& host = root->AddChild().Add<PlainHost>();
      host.Build(Load(pack, level));
      Frames();
      EXPECT_EQ(host.board.cells.size(), host.puzzle->cells.size()) << level.levelName;
      EXPECT_EQ(host.board.clueObjects.size(), host.puzzle->clues.size()) << level.levelName;
      // Without this, the boards of all 23 packs would pile up in one scene.
      host.Object().Destroy();
    }
  }
}

}  // namespace
}  // namespace lanternfold::maker
