/*
 * Passes texts through the storage readers and, for many of them, back through the matching
 * writer, and compares the result with exact strings or values. The expected strings therefore fix
 * both what a reader drops and how a writer orders what is left. Damage is to be skipped piece by
 * piece, without losing the sound parts around it. The last test feeds altered seed texts to the
 * fuzz checks, which must not throw.
 */
#include <gmock/gmock.h>

#include "fuzz/mutations.h"
#include "fuzz/storage_checks.h"
#include "progress/medal.h"

namespace lanternfold {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

TEST(LevelSaveFormat, AFullBoardIsWrittenAndReadLineForLine) {
  using enum SavedCell::NoteType;
  const LevelSave save{
      .levelName = "killer_03",
      .timestamp = SaveTimestamp(1'609'459'210),  // Ten seconds into 2021.
      .elapsedSeconds = 125.9f,
      .cells = {{.position = {1, 1}, .value = 7},
                {{3, 4}, 0, {1, -5, 9}, {-2, 7}, Corner, {2, 5}, 3, 1},
                {{9, 9}, 4, {}, {3}, Center, {10}}},
      .sandwichClues = {{{0, 3}, true, {true, false}}, {{4, 0}}},
      .otherClues = {{{10, 10}, true}},
      .killerClues = {{{2, 2}, false, {false, true, true}}},
      .drawnLines = {{{1, 1}, {2, 2}, 3, false}, {{10, 9}, {10, 10}, 1, true}},
  };
  // Writer and reader are both held to this one file, so a format change made in both at once
  // still fails here.
  const std::string text = ReadWholeFile(FUZZ_SEEDS "/level_save/full_board.txt").value();
  EXPECT_EQ(WriteLevelSave(save), text);
  EXPECT_EQ(ReadLevelSave(text), save);
}

TEST(LevelSaveFormat, ADamagedPartCostsOnlyItself) {
  const char* const sound = "cell,pos:1:2,value:5,note:3,highlightIndex:2,stampIndex:4:2";
  for (const char* damage :
       {"value:x", "value:10", "value:-1", "value", "note:1:0", "note:10", "secondaryNote:-10",
        "highlightIndex:1;11", "highlightIndex:-2", "stampIndex:7:1", "stampIndex:1:4",
        "stampIndex:1", "hasX:maybe", "pos:1,value:9", ""}) {
    // The damage follows sound parts, so value:10 must leave the 5 standing and not reset it to 0.
    // In pos:1,value:9 the second part is well formed, yet the earlier 5 must stay there too.
    EXPECT_EQ(ReadLevelSave(sound + std::string(",") + damage + "\r\n"), ReadLevelSave(sound))
        << damage;
  }
  // Here nothing is left of the line: a cell needs its position and a drawn line both ends. 11
  // lies past the 10 that the full board reaches, and 1e30 is refused although it is finite.
  for (const char* line : {"time:-1", "time:nan", "time:inf", "time:1e30", "time:1,5",
                           "cell,value:5", "drawnLine,pos1:1:1", "drawnLine,pos1:1:1,pos2:1:11"}) {
    EXPECT_EQ(ReadLevelSave(line), LevelSave()) << line;
  }
}

TEST(LevelSaveFormat, ReadsOlderParts) {
  const LevelSave save = ReadLevelSave("cell,pos:1:1,hasX:TRUE\ndrawnLine,pos1:1:1,pos2:1:2");
  EXPECT_EQ(save.cells.at(0).stampIndex, 1);
  EXPECT_THAT(save.drawnLines, ElementsAre(SavedLine{{1, 1}, {1, 2}, 1, false}));
}

TEST(LevelSaveFormat, AnyMarkOfThePlayersButAStampOtherThanTheXIsProgress) {
  const LevelSave untouched{.elapsedSeconds = 90,
                            .cells = {{.value = 5, .isStartingDigit = true},
                                      {},
                                      {.stampIndex = 2},
                                      {.stampIndex = 6, .stampColorIndex = 3}},
                            .sandwichClues = {{.considered = {true}}}};
  EXPECT_FALSE(untouched.HasProgress());
  // Each save carries a single mark, so a kind that HasProgress overlooks fails by itself. One
  // false among the considered flags is enough, while all true counts as untouched.
  const LevelSave touched[] = {
      {.cells = {{.value = 5}}},
      {.cells = {{.notes = {-1}}}},
      {.cells = {{.secondaryNotes = {1}}}},
      {.cells = {{.colors = {1}}}},
      {.cells = {{.stampIndex = 1}}},
      {.sandwichClues = {{.considered = {true, false}}}},
      {.otherClues = {{.isMarkedDone = true}}},
      {.killerClues = {{.considered = {false}}}},
      {.drawnLines = {{}}},
  };
  for (const LevelSave& save : touched) EXPECT_TRUE(save.HasProgress()) << WriteLevelSave(save);
}

TEST(ProgressFormat, SkipsBadAndRepeatedLines) {
  // The first zed line wins over zed:5, and its x comes back as hollowStars. A bare old gets -1,
  // while ab and the lone byte order mark are dropped. The file's order is kept, not sorted.
  const StoredProgress progress =
      ReadProgressFile("zed:431:x\r\nab\n\xEF\xBB\xBF\nold\nbad:x\nbad:-7\nzed:5\n:12\n abe:0 ");
  EXPECT_EQ(WriteProgressFile(progress), "zed:431:hollowStars\nold:-1\nabe:0\n");
}

TEST(LevelTimes, ARealTimeBeatsAnUnknownOneFromEitherSide) {
  // Each pair is tried both ways round, as stored and as offered time. 0 and -1 both yield to 300,
  // and between those two -1 wins.
  const int cases[][3] = {{250, 300, 250}, {0, 300, 300}, {-1, 300, 300}, {-1, 0, -1}};
  for (const auto& [a, b, best] : cases) {
    LevelTimes times = {{"first", a}, {"second", b}};
    KeepBestTime(times, "first", b);
    KeepBestTime(times, "second", a);
    EXPECT_THAT(times, ElementsAre(Pair("first", best), Pair("second", best)));
  }
}

TEST(LevelTimes, DamagedAndHostileCloudItemsAreSkipped) {
  // -1 is accepted as a time and -2 is not. Names that hold a path or a line break are refused, as
  // is lnfsavedata, which differs from the progress file's name only in case.
  EXPECT_EQ(
      WriteCloudTimes(ReadCloudTimes(
          "b:9,,c,d:x,e:-2,../f:1,g\nh:1,lnfsavedata:1,duneSaveSettings:1,LNFCloudSeen:1,a:-1")),
      "b:9,a:-1");
}

TEST(CloudSeenFormat, SkipsDamagedLinesAndItemsAndGroupsWithoutTimes) {
  // A group left without times, such as cold, disappears. The start group is read last but written
  // first.
  const SeenKeys seen = ReadSeenKeys(
      "warm:red_1:50,broken,red_2:x,red_3:-1\n:red_4:4\nno "
      "colon\ncold:\nstart:first_steps_01:100\n");
  EXPECT_EQ(WriteSeenKeys(seen), "start:first_steps_01:100\nwarm:red_1:50,red_3:-1\n");
}

// The line of saves to forget is one that no group can begin, so the groups' reader passes over it.
TEST(CloudSeenFormat, KeepsTheSavesToForgetApartFromTheGroups) {
  const std::string text = "warm:red_1:50\n" + WriteForgottenSaves({"red_2", "blue_1"});
  EXPECT_EQ(text, "warm:red_1:50\n:forget:blue_1,red_2\n");
  EXPECT_EQ(WriteSeenKeys(ReadSeenKeys(text)), "warm:red_1:50\n");
  EXPECT_EQ(ReadForgottenSaves(text), (std::set<std::string>{"blue_1", "red_2"}));
  EXPECT_EQ(ReadForgottenSaves(":forget:red_2,../x,,LNFSaveData\nforget:red_3\n"),
            (std::set<std::string>{"red_2"}));
  EXPECT_EQ(WriteForgottenSaves({}), "");
}

TEST(Medals, NeedMedalTimesAndAKnownTime) {
  // Both limits are inclusive, so 90 is still silver and 91 is bronze. An unknown time must not
  // pass for a quick one.
  EXPECT_EQ(MedalFor(60, 60, 90), Medal::Gold);
  EXPECT_EQ(MedalFor(90, 60, 90), Medal::Silver);
  EXPECT_EQ(MedalFor(91, 60, 90), Medal::Bronze);
  EXPECT_EQ(MedalFor(kUnknownTime, 60, 90), Medal::Bronze);
  EXPECT_EQ(MedalFor(5, 0, 90), Medal::None);
}

TEST(StorageFormats, SurviveDamagedTexts) {
  for (const std::string& text : fuzz::MutatedSeeds("level_save", 1000)) {
    ASSERT_NO_THROW(fuzz::CheckLevelSave(text)) << text;
  }
  for (const std::string& text : fuzz::MutatedSeeds("stored_records", 500)) {
    ASSERT_NO_THROW(fuzz::CheckStoredRecords(text)) << text;
  }
}

}  // namespace
}  // namespace lanternfold
