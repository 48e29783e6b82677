// One number made from seeded random play on shipped levels of every kind: what each board draws,
// each save written, each win, and the board after each undo and redo. A change of what play does
// moves it; a change of how the code does it must not.

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "model/puzzle/packaged_puzzles.h"
#include "platform/packaged_assets.h"
#include "play/signature/seeded_play.h"
#include "progress/level_manager.h"

namespace lanternfold {
namespace {

// A change that moves this number changes play. Make sure that it should, put the new number here
// (the failure prints it; LANTERNFOLD_PLAY_TRACE=file writes the trace, to compare with the old
// build's) and say in the commit what moved and why.
constexpr std::uint64_t kPlaySignature = 3318716726815888269u;

using PlaySignatureTest = SeededPlayTest;
using Level = SeededPlayTest::Level;

// Played long, over several visits: cages, sandwiches, arrows, thermometers, fog, a small board,
// fortress stamps, and a mixture.
constexpr Level kLongPlayed[] = {{"killer", 2}, {"sandwich", 1},   {"arrow", 1}, {"thermo", 1},
                                 {"fog", 0},    {"six_by_six", 2}, {"marks", 5}, {"medley", 0}};

// Played briefly, once each, so that with the levels above every style and variant that a shipped
// pack uses is played at least once.
constexpr Level kEveryStyle[] = {{"tangles", 11},
                                 {"six_by_six", 8},
                                 {"six_by_six", 11},
                                 {"non_consecutive", 6},
                                 {"irregular", 5},
                                 {"first_steps", 6},
                                 {"first_steps", 7},
                                 {"six_by_six", 5},
                                 {"six_by_six", 9},
                                 {"six_by_six", 10},
                                 {"king", 0},
                                 {"queen", 0},
                                 {"miracle", 0},
                                 {"miracle", 1},
                                 {"miracle", 3},
                                 {"miracle", 7},
                                 {"miracle", 8},
                                 {"miracle", 10},
                                 {"miracle", 11},
                                 {"miracle", 13},
                                 {"kropki", 2},
                                 {"xv", 0},
                                 {"xv", 2},
                                 {"xv", 4},
                                 {"xv", 5},
                                 {"non_consecutive", 3},
                                 {"non_consecutive", 4},
                                 {"non_consecutive", 7},
                                 {"non_consecutive", 8},
                                 {"threads", 2},
                                 {"threads", 3},
                                 {"threads", 5},
                                 {"tangles", 0},
                                 {"tangles", 1},
                                 {"tangles", 2},
                                 {"tangles", 3},
                                 {"tangles", 4},
                                 {"tangles", 5},
                                 {"tangles", 6},
                                 {"tangles", 7},
                                 {"tangles", 8},
                                 {"tangles", 9},
                                 {"outside_clues", 0},
                                 {"outside_clues", 3},
                                 {"outside_clues", 4},
                                 {"marks", 0},
                                 {"marks", 3},
                                 {"marks", 6},
                                 {"marks", 7},
                                 {"marks", 8},
                                 {"marks", 9},
                                 {"marks", 10},
                                 {"marks", 11},
                                 {"patterns", 0},
                                 {"patterns", 1},
                                 {"patterns", 2},
                                 {"patterns", 4},
                                 {"patterns", 5},
                                 {"patterns", 6},
                                 {"patterns", 7},
                                 {"patterns", 8},
                                 {"fog", 4},
                                 {"fog", 5},
                                 {"fog", 8},
                                 {"fog", 9},
                                 {"medley", 2},
                                 {"medley", 4},
                                 {"medley", 7},
                                 {"medley", 8},
                                 {"medley", 9},
                                 {"medley", 11},
                                 {"lantern_night", 7},
                                 {"lantern_night", 8}};

// The level's style, its variants, and fog and the small board, which are no words of the text.
std::set<std::string> StylesOf(const std::string& packId, const LevelInfo& level) {
  const auto text = ReadPackagedText("Puzzles/" + GetPackFolder(packId) + level.levelName);
  if (!text) throw std::runtime_error("No puzzle for " + level.levelName);
  const auto puzzle = PuzzleGrid::ParsePuzzleGrid(*text);
  std::set<std::string> styles;
  for (const std::string& style : puzzle->GetVariants()) styles.insert(style);
  if (!puzzle->startingFog.empty()) styles.insert("fog");
  if (puzzle->GetGridSize() == 6) styles.insert("six by six");
  return styles;
}

TEST_F(PlaySignatureTest, PlaysEveryStyleThatTheShippedPacksUse) {
  std::set<std::string> shipped, played;
  for (const LevelSelect* pack : LevelManager::instance->GetLevelSelects()) {
    for (const LevelInfo& level : LevelManager::instance->GetLevelInfos(pack->levelSelectID)) {
      shipped.merge(StylesOf(pack->levelSelectID, level));
    }
  }
  const auto addPlayed = [&](const Level& level) {
    played.merge(StylesOf(
        level.pack,
        LevelManager::instance->GetLevelInfos(level.pack).at(static_cast<size_t>(level.index))));
  };
  std::ranges::for_each(kLongPlayed, addPlayed);
  std::ranges::for_each(kEveryStyle, addPlayed);
  std::set<std::string> unplayed;
  std::ranges::set_difference(shipped, played, std::inserter(unplayed, unplayed.end()));
  EXPECT_THAT(unplayed, testing::IsEmpty()) << "Add a level of each to kEveryStyle";
  EXPECT_GT(shipped.size(), 40u) << "the shipped levels were not all read";
}

TEST_F(PlaySignatureTest, OfSeededPlayOnShippedLevelsIsPinned) {
  std::uint64_t seed = 1;
  for (const Level& level : kLongPlayed) PlayLevel(level, seed++, 3, 100);
  for (const Level& level : kEveryStyle) PlayLevel(level, seed++, 1, 24, false);

  const Tally& tally = GetTally();
  RecordProperty("actions", tally.actions);
  EXPECT_EQ(Signature(), kPlaySignature)
      << "The play signature is now " << Signature() << "u, after " << tally.actions << " actions, "
      << tally.undos << " undos, " << tally.redos << " redos, " << tally.saves << " saves and "
      << tally.wins << " wins";
}

}  // namespace
}  // namespace lanternfold
