/*
 * Drives the level manager through whole runs of the app on a test platform, and checks both its
 * answers and the files it leaves in the data folder. A typical test puts files in place, boots so
 * that they are read, plays or wins levels, and then looks at the files or restarts to see what
 * was really stored. The four suite names are aliases of one fixture, so they share its small
 * catalogue of packs and differ only in what they group.
 */
#include <filesystem>

#include "model/editor/pe_puzzle_editor.h"
#include "progress/storage_test.h"

namespace lanternfold {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;
using ::testing::Optional;
using ::testing::Pair;
using ::testing::SizeIs;

using Packs = StorageTest;
using Progress = StorageTest;
using SettingsFile = StorageTest;
using LevelSaves = StorageTest;

TEST_F(Packs, AreReadFromTheListAndNumbered) {
  Boot();
  const LevelSelect& red = *Storage().GetLevelSelect("red");
  EXPECT_TRUE(red.showRulesOnStartup);
  // A level without a title is named by its place in the pack, and one with a title has the place
  // added.
  EXPECT_EQ(red.levels.at(0).title, "Puzzle #1");
  EXPECT_EQ(red.levels.at(1).title, "Dusk (#2)");
  EXPECT_EQ(red.levels.at(1).releaseOrder, 2);
  EXPECT_EQ(red.levels.at(1).goldTime, 60);
  EXPECT_EQ(Storage().GetLevelSelectContainingLevel("red_1"), &red);
  // The packs red and blue share warm, which is listed once. The pack green names no cloud group
  // and is listed under its own ID.
  EXPECT_THAT(Storage().GetLevelSelectGroupIDs(), ElementsAre("warm", "green"));
  EXPECT_THAT(Storage().GetDifficultyMap("red"), Contains(Pair(4, 2)));
  // The only level of green asks for difficulty 11, and the map must still have ten entries.
  EXPECT_THAT(Storage().GetDifficultyMap("green"), SizeIs(10));
  EXPECT_EQ(Storage().GetNumLevels("commented"), -1);
  EXPECT_EQ(Storage().GetLevelGroupID("nothing"), std::nullopt);

  ASSERT_THAT(Storage().GetPackMenu(), SizeIs(2));
  // Only the first colon of a line splits it, so the title keeps its own. The two text lines are
  // joined with a blank line between them.
  EXPECT_THAT(
      Storage().GetPackMenu()[0].rows,
      ElementsAre(FieldsAre("red", "Red: the first", "", ""), FieldsAre("green", "Green", "", ""),
                  FieldsAre("", "About colours", "Colours", "One.\n\nTwo.")));
}

TEST_F(Packs, OnlyAKnownOpenPackGivesItsFolderToAPuzzle) {
  platform.texts["Puzzles/Red/a"] = "style:irregular\ntitle:packed";
  platform.texts["Puzzles/a"] = "style:irregular\ntitle:loose";
  Boot();
  // LoadPuzzle takes the open pack from this static and not from an argument. The catalogue has no
  // purple, so the second load falls back to the loose puzzle.
  LevelSelect::CURRENT_LEVEL_SELECT_ID = "red";
  EXPECT_EQ(Storage().LoadPuzzle("a")->info.title, "packed");
  LevelSelect::CURRENT_LEVEL_SELECT_ID = "purple";
  EXPECT_EQ(Storage().LoadPuzzle("a")->info.title, "loose");
}

TEST_F(Packs, CountOnlyTheirOwnStars) {
  Boot();
  LevelSelect& red = *Storage().GetLevelSelect("red");
  Storage().OnLevelWon("red_1", 50);
  Storage().OnLevelWon("green_1", 50);
  // Stars are the difficulties of the won levels: red_1 gives 3 of the 7 that red_3 requires. The
  // 11 of green_1 would open it if packs were added together. With red_2 the sum is 3 + 4 = 7,
  // which is just enough.
  EXPECT_TRUE(red.IsLevelLocked("red_3"));
  EXPECT_EQ(red.GetStartingStars(), 3);
  EXPECT_EQ(Storage().NewLevelClearID(), "green_1");

  Storage().OnLevelWon("red_2", 50);
  EXPECT_FALSE(red.IsLevelLocked("red_3"));
  // Reading this value also moves it on: the first call after the win still returns the old 3, and
  // the next one returns 7. The two calls are not a repetition, and their order matters.
  EXPECT_EQ(red.GetStartingStars(), 3);
  EXPECT_EQ(red.GetStartingStars(), 7);
  EXPECT_EQ(red.GetMaxStars(), 11);
  EXPECT_EQ(Storage().GetNumLevelsCompleted("red"), 2);
}

TEST_F(Progress, EachEditionStartsWithItsOwnEmptyFiles) {
  // Fern has to come first, because the folder is shared by all three boots and the later editions
  // leave files in it.
  Boot(GameID::Fern);
  Storage().OnLevelWon("red_1", 5);
  Storage().SaveSettings();
  EXPECT_THAT(ListFiles(platform.dataFolder), ElementsAre());
  Boot();
  EXPECT_THAT(ListFiles(platform.dataFolder),
              ElementsAre("LNFSaveData.txt", "LNFSaveMessages.txt", "LNFSaveSettings.txt"));
  Boot(GameID::Dune);
  EXPECT_EQ(File("duneSaveData.txt"), "");
}

TEST_F(Progress, AProjectFolderHoldsItsOwnTimesMarksAndSaves) {
  // This time and mark lie in the data folder, so finding them inside a project would mean that
  // the two had been mixed. The end of the test checks that the file was not touched either.
  Put("duneSaveData.txt", "red_1:9:hollowStars\n");
  Boot(GameID::Dune);
  const std::string first = platform.Home() + "/First/Progress";
  const std::string second = platform.Home() + "/Second/Progress";
  Storage().UseProjectFolder(first);
  EXPECT_FALSE(Storage().IsLevelCompleted("red_1"));
  EXPECT_FALSE(Storage().IsLevelMarkedReplay("red_1"));
  PlayAndSave("red_1", 5);
  Storage().OnLevelWon("red_2", 30);
  EXPECT_THAT(ListFiles(first), ElementsAre("duneSaveData.txt", "red_1.txt"));

  Storage().UseProjectFolder(second);
  EXPECT_FALSE(Storage().IsLevelCompleted("red_2"));
  EXPECT_FALSE(Storage().DoesLevelHaveSaveFile("red_1"));
  Storage().UseProjectFolder(first);
  EXPECT_EQ(Storage().GetCompletionTime("red_2"), 30);
  EXPECT_TRUE(Storage().DoesLevelHaveSaveFile("red_1"));

  EXPECT_EQ(File("duneSaveData.txt"), "red_1:9:hollowStars\n");
  EXPECT_FALSE(File("red_1.txt"));
  EXPECT_EQ(Storage().SettingsPath(), PathOf("duneSaveSettings.txt"));
}

TEST_F(Progress, AWinKeepsTheBestTimeAndEndsTheReplayAndTheSave) {
  Put("LNFSaveData.txt", "red_1:250:hollowStars\nred_2:0\nred_3:70:hollowStars\n");
  Boot();
  PlayAndSave("red_1", 5);
  Storage().OnLevelWon("red_1", 300, "first_tip");
  Storage().OnLevelWon("red_2", 300);
  // Neither win is a new clear, since both levels were already in the file. Even red_2 with its
  // time of 0 counts as completed.
  EXPECT_EQ(Storage().NewLevelClearID(), "");
  EXPECT_EQ(LevelSelect::LAST_COMPLETED, "red_2");
  EXPECT_FALSE(Storage().DoesLevelHaveSaveFile("red_1"));
  EXPECT_EQ(File("LNFSaveData.txt"), "red_1:250\nred_2:300\nred_3:70:hollowStars\n");

  Restart();
  EXPECT_THAT(Storage().SeenPopupMessages(), ElementsAre("first_tip"));
  // 300 + 3305 is 3605 seconds, which shows that minutes run on past 59 and do not turn into
  // hours.
  EXPECT_EQ(LevelManager::GetTimeAsString(Storage().GetCompletionTime("red_2") + 3305), "60:05");
}

TEST_F(Progress, AFirstWinAfterErasingIsNotMarkedForReplay) {
  Put("LNFSaveData.txt", "red_1:250\nblue_1:9\n");
  Boot();
  PlayAndSave("red_2", 5);
  const LevelSelect& red = *Storage().GetLevelSelect("red");
  Storage().AddHollowStars(red);
  // Only completed levels are marked: red_2 has a save but no time.
  EXPECT_THAT(Storage().HollowStarLevels(), ElementsAre("red_1"));

  Storage().RemoveSaveData(red);
  EXPECT_FALSE(Storage().DoesLevelHaveSaveFile("red_2"));
  Storage().OnLevelWon("red_1", 400);
  // The erased 250 must not come back as the better time, nor the mark with it. The time of blue_1
  // stays, although its pack shares the cloud group of red.
  EXPECT_EQ(File("LNFSaveData.txt"), "blue_1:9\nred_1:400\n");
}

// A folder in a file's place cannot be read, even by root. Progress and settings are merged with
// what the files turn out to hold; a level's save is not, since its board started blank.
TEST_F(Progress, FilesThatWereUnreadableAreNotOverwrittenUnread) {
  const std::string names[] = {"LNFSaveData.txt", "LNFSaveSettings.txt", "red_2.txt"};
  for (const std::string& name : names) CreateFolders(PathOf(name));
  Boot();
  FakeBoard& board = OpenBoard("red_2");
  Board().LoadLevel();
  for (const std::string& name : names) {
    std::filesystem::remove(PathOf(name));
    // One text serves all three files. As progress it is two levels with the times 5 and 1, and as
    // settings it holds a valid timer line.
    Put(name, "old:5\ntimer:1\n");
  }

  // A blank board would normally remove its save and a played one would overwrite it. Both are
  // tried, because neither may touch a file that the board could not load.
  Board().SaveLevel();
  board.content.cells = {{.value = 1}};
  Board().SaveLevel();
  Storage().OnLevelWon("red_1", 7);
  EXPECT_EQ(File("red_2.txt"), "old:5\ntimer:1\n");
  EXPECT_THAT(File("LNFSaveSettings.txt"), Optional(HasSubstr("\ntimer:1\n")));
  EXPECT_EQ(File("LNFSaveData.txt"), "old:5\ntimer:1\nred_1:7\n");
}

TEST_F(SettingsFile, EverySettingSurvivesARestart) {
  const std::string text =
      "puzzleLayout:1\ncontrolMode:2\ntimer:1\nshowMistakes:2\ncheckProgress:1\n"
      "draggingSelection:2\nhighlightArea:2\nhighlightNumber:2\nundoButton:1\n"
      "removeRestrictedNotes:1\nremoveNotePriority:1\ndisplayX:2\nfullscreenMode:0\n"
      "defaultNoteType:2\nnotesSize:0\ndoubleNotation:1\neraserPosition:1\neraserTap:1\n"
      "invertNumberPadLayout:1\ninvertTraditionalLayout:1\nperformance:0\n"
      "theme:LNF Default Dark\nversion:1.2.28\nlastPlayed:red_2\nsortingMode:2\npaletteIndex:4\n"
      "editorDirectory:C:\\Puzzles\n";
  Put("LNFSaveSettings.txt", text);
  Boot();
  EXPECT_EQ(SettingsManager::instance->doubleNoteNotation, Settings::DoubleNoteNotation::Single);
  EXPECT_EQ(SettingsManager::versionCode, "1.2.28");
  EXPECT_EQ(PE_PuzzleEditor::DIRECTORY, "C:\\Puzzles");
  // With the file gone, the text compared below can only come from the settings held in memory.
  RemoveFile(PathOf("LNFSaveSettings.txt"));
  Storage().SaveSettings();
  EXPECT_EQ(File("LNFSaveSettings.txt"), text);
}

TEST_F(SettingsFile, DamagedLinesLeaveTheDefaults) {
  Boot();
  Storage().SaveSettings();
  // The defaults are taken from what the app writes itself, so this test need not change when one
  // of them does.
  const std::optional<std::string> defaults = File("LNFSaveSettings.txt");
  Quit();
  Put("LNFSaveSettings.txt",
      "controlMode:0\ntimer:2\nshowMistakes:-1\nTimer:1\nnotesSize\ndisplayX:x\nsortingMode:7\n"
      "paletteIndex:6\ntheme:None\nlastPlayed:../../etc/passwd\nlastPlayed:LNFSaveData\n");
  Boot();
  Storage().SaveSettings();
  EXPECT_EQ(File("LNFSaveSettings.txt"), defaults);
}

TEST_F(LevelSaves, SurviveARestartAndVanishWithoutProgress) {
  Boot();
  LevelSave played = ReadLevelSave(ReadWholeFile(FUZZ_SEEDS "/level_save/full_board.txt").value());
  OpenBoard("red_1").content = played;
  Board().SaveLevel();
  played.levelName = "red_1";
  // Saving puts in the board's level ID and the platform's current time, so the expected copy has
  // to follow in both.
  played.timestamp = SaveTimestamp(platform.UnixTime());

  Restart();
  EXPECT_EQ(LevelSelect::lastPlayed, "red_1");
  EXPECT_EQ(Storage().GetElapsedTimeSaveFile("red_1"), 125);
  FakeBoard& board = OpenBoard("red_1");
  Board().LoadLevel();
  EXPECT_EQ(board.content, played);

  // Elapsed time alone is no progress, so this save removes the file, and both queries then answer
  // -1.
  board.content = {.elapsedSeconds = 200};
  Board().SaveLevel();
  EXPECT_EQ(Storage().GetTimeStampSaveFile("red_1"), -1);
  EXPECT_EQ(Storage().GetElapsedTimeSaveFile("red_1"), -1);
}

TEST_F(LevelSaves, AReceivedSaveReplacesAnyButANewerOne) {
  Boot();
  const auto receive = [&](int timestamp, const std::string& mark) {
    Storage().UpdateSaveFile("levelName:red_1\r\ntimestamp:" + std::to_string(timestamp) + "\r\n" +
                             mark);
    return File("red_1.txt");
  };
  EXPECT_THAT(receive(200, "first"), Optional(HasSubstr("first")));
  EXPECT_THAT(receive(100, "older"), Optional(HasSubstr("first")));
  EXPECT_THAT(receive(200, "equal"), Optional(HasSubstr("equal")));
  // A received save counts by its last name and timestamp lines; the one on disk by its first.
  EXPECT_THAT(receive(300, "timestamp:100\nrepeated"), Optional(HasSubstr("equal")));
  // The last line says 300, which beats the 200 on disk. The stored text now begins with 100, so
  // the next save wins with 250 although 300 also stands in the file.
  EXPECT_THAT(receive(100, "timestamp:300\nlater"), Optional(HasSubstr("later")));
  EXPECT_THAT(receive(250, "stale"), Optional(HasSubstr("stale")));
  Storage().UpdateSaveFile("levelName:red_1\ntimestamp:999\nlevelName:red_2\n");
  EXPECT_TRUE(Storage().DoesLevelHaveSaveFile("red_2"));
  EXPECT_THAT(File("red_1.txt"), Optional(HasSubstr("stale")));
}

TEST_F(LevelSaves, AHostileIdReachesNoFile) {
  Put("LNFSaveData.txt", "red_1:5\n");
  // This is the file that the ID ../outside would reach once .txt is added to it.
  Put("../outside.txt", "precious");
  Boot();
  for (const std::string id : {"../outside", "LNFSaveData", "duneSaveSettings", ""}) {
    // The high timestamp makes sure that a save is turned away for its ID and not for its age.
    Storage().UpdateSaveFile("levelName:" + id + "\ntimestamp:999999999");
    PlayAndSave(id, 5);
    Storage().RemoveLevelSaveFile(id);
    EXPECT_EQ(Storage().GetLevelSaveFileString(id), "");
  }
  EXPECT_EQ(File("LNFSaveData.txt"), "red_1:5\n");
  EXPECT_EQ(File("../outside.txt"), "precious");
  // The three are the edition's own progress, messages and settings files. A fourth would mean
  // that one of the IDs had been used as a file name.
  EXPECT_THAT(ListFiles(platform.dataFolder), SizeIs(3));
}

}  // namespace
}  // namespace lanternfold
