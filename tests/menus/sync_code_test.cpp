/*
 * Checks sync codes twice over: first as plain text through Encode, Decode and GetChecksum on
 * made-up packs, then through the settings screen of the running app. A code is a checksum
 * character followed by a body, and it records which levels are completed but no times. The screen
 * tests carry it by clipboard, and they use Restart to tell what was saved from what was only held
 * in memory.
 */
#include "menus/sync/sync_code.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "menus/sync/level_sync_manager.h"
#include "progress/level_manager.h"
#include "support/files.h"
#include "support/lists.h"
#include "support/random.h"
#include "testing/app_test.h"

namespace lanternfold {
namespace {

using ::testing::IsEmpty;
using ::testing::Optional;
using Levels = std::vector<std::string>;

sync_code::Pack PackOf(const std::string& id, int count) {
  sync_code::Pack pack{id};
  for (int i = 1; i <= count; ++i) pack.levels.push_back(id + std::to_string(i));
  return pack;
}

const std::vector kPacks{PackOf("sandwich", 12), PackOf("fog", 9), PackOf("miracle", 3),
                         PackOf("classic", 40)};

std::string CodeFor(const Levels& completed) {
  return sync_code::Encode(kPacks,
                           [&](const std::string& l) { return ListContains(completed, l); });
}

// Optional(completed) compares in order, so Decode has to list levels pack by pack as in kPacks.
// Leaving fog out gives every round an empty pack between filled ones.
TEST(SyncCodeTest, AnySetOfLevelsComesBack) {
  Random random(5);
  for (int round = 0; round < 200; ++round) {
    Levels completed;
    for (const sync_code::Pack& pack : kPacks) {
      for (const std::string& level : pack.levels) {
        if (pack.id != "fog" && random.Range(0, 3) == 0) completed.push_back(level);
      }
    }
    EXPECT_THAT(sync_code::Decode(CodeFor(completed), kPacks), Optional(completed));
  }
}

// Codes travel between versions, so their exact form must never change.
TEST(SyncCodeTest, TheFormIsFixed) {
  EXPECT_EQ(sync_code::GetChecksum("2b"), 'u');
  // Shifts 10, 21 and 0; the last group holds the eleventh level, worth 16.
  EXPECT_EQ(sync_code::Encode({kPacks[0]}, [](const auto& l) { return l == "sandwich11"; }),
            "W2KVQ");
  // The only level sits in the first group here, and the code is one character shorter than the
  // one that reaches the third.
  EXPECT_EQ(sync_code::Encode({kPacks[0]}, [](const auto& l) { return l == "sandwich1"; }), "W24V");
}

// "N" is a valid code for no levels and gives an empty list, whereas a refusal gives no list at
// all.
TEST(SyncCodeTest, DamagedCodesAreRefused) {
  EXPECT_THAT(sync_code::Decode("N", kPacks), Optional(IsEmpty()));
  EXPECT_FALSE(sync_code::Decode("", kPacks));
  EXPECT_FALSE(sync_code::Decode("A2KVQ", kPacks));
  // Each body gets its correct checksum, so only the reading of the body itself can refuse it.
  for (const std::string body : {"hello", "2", "2kv ", "2k0v", "33k", "3k", "kv2kv"}) {
    EXPECT_FALSE(sync_code::Decode(sync_code::GetChecksum(body) + body, kPacks)) << body;
  }
}

class SyncScreenTest : public AppTest {
 protected:
  static LevelManager& Progress() { return *LevelManager::instance; }

  // Merge acts at once; after "Overwrite" the caller must still click "Yes, overwrite". The
  // clipboard is replaced here, so a copied code has to be kept in a string first.
  void Enter(const std::string& code, const char* action) {
    Open("SyncSettings");
    platform.clipboard = code;
    ClickText("Enter a code");
    Press(Key::V, {Key::LeftControl});
    ClickText(action);
    Settle();
  }
};

TEST_F(SyncScreenTest, ACodeCarriesLevelsToADeviceThatSortsThemDifferently) {
  Boot();
  Progress().OnLevelWon("thermo_02", 100);
  Progress().OnLevelWon("killer_01", 100);
  auto& sorted = Progress().GetLevelSelect("thermo")->levels;
  std::reverse(sorted.begin(), sorted.end());
  Open("SyncSettings");
  ClickText("Copy Code");
  const std::string code = platform.clipboard;

  // The new folder must exist before Restart, which makes the app start as a second device.
  platform.dataFolder = platform.Home() + "/other";
  CreateFolders(platform.dataFolder);
  Restart();
  Progress().OnLevelWon("killer_01", 70);
  Progress().OnLevelWon("fog_01", 80);
  Enter(code, "Merge");
  Screenshot("sync-merged");
  EXPECT_TRUE(Shows("Save data merged."));
  EXPECT_EQ(Progress().GetCompletionTime("thermo_02"), 59999);
  EXPECT_EQ(Progress().GetCompletionTime("killer_01"), 70);
  EXPECT_EQ(Progress().CompletedLevels().size(), 3u);

  Enter(code + "x", "Overwrite");
  Screenshot("sync-confirm");
  ClickText("Yes, overwrite");
  Settle();
  EXPECT_TRUE(Shows("The entered code is not valid."));
  EXPECT_EQ(Progress().CompletedLevels().size(), 3u);

  Enter(code, "Overwrite");
  ClickText("Yes, overwrite");
  Restart();
  EXPECT_EQ(Progress().GetCompletionTime("killer_01"), 59940);
  EXPECT_FALSE(Progress().IsLevelCompleted("fog_01"));
}

TEST_F(SyncScreenTest, TheHiddenWordCompletesAPack) {
  Boot();
  Enter("ZapBoardThermo", "Merge");
  EXPECT_EQ(Progress().GetNumLevelsCompleted("thermo"), Progress().GetNumLevels("thermo"));
  // Without this, an unknown pack would pass the line above as 0 == 0.
  EXPECT_GT(Progress().GetNumLevels("thermo"), 0);
}

TEST_F(SyncScreenTest, OverwriteReplacesTheCloudsCompletionsToo) {
  Boot();
  const std::string cloud = platform.dataFolder + "/cloud";
  ASSERT_TRUE(CreateFolders(cloud));
  Progress().OnLevelWon("killer_01", 100);
  Open("SyncSettings");
  ClickText("Copy Code");
  const std::string code = platform.clipboard;
  // These wins come after the copy, so the code holds killer_01 alone.
  Progress().OnLevelWon("thermo_02", 100);
  Progress().OnLevelWon("fog_01", 80);
  ASSERT_EQ(ReadWholeFile(cloud + "/completed_levels_thermo.txt"), "thermo_02:100");

  Enter(code, "Overwrite");
  ClickText("Yes, overwrite");
  Settle();
  EXPECT_EQ(ReadWholeFile(cloud + "/completed_levels_thermo.txt"), "");
  EXPECT_EQ(ReadWholeFile(cloud + "/completed_levels_killer.txt"), "killer_01:59940");

  // Pausing, resuming and restarting must not bring thermo_02 and fog_01 back from the cloud
  // folder.
  SetPaused(true);
  SetPaused(false);
  Restart();
  Advance(3);
  EXPECT_EQ(Progress().CompletedLevels().size(), 1u);
  EXPECT_EQ(Progress().GetCompletionTime("killer_01"), 59940);
}

}  // namespace
}  // namespace lanternfold
