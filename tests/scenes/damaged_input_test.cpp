// The fuzzers' checks, on seeded mutations.

#include <gtest/gtest.h>

#include "fuzz/mutations.h"
#include "fuzz/puzzle_scene_checks.h"
#include "fuzz/rich_text_checks.h"
#include "fuzz/sync_code_checks.h"

namespace lanternfold {
namespace {

// ASSERT_NO_THROW returns from this helper at the first text that throws, so the mutations after
// it are not tried. The message holds the text itself.
template <class Check>
void CheckMutations(const std::string& seeds, int count, Check&& check) {
  for (const std::string& text : fuzz::MutatedSeeds(seeds, count)) {
    ASSERT_NO_THROW(check(text)) << text;
  }
}

TEST(DamagedInputTest, SyncCodes) { CheckMutations("sync_code", 500, fuzz::CheckSyncCode); }

TEST(DamagedInputTest, Markup) { CheckMutations("rich_text", 60, fuzz::CheckRichText); }

TEST(DamagedInputTest, PuzzlesThatStillParse) {
  // One check object serves all the mutated texts.
  CheckMutations("puzzle_text", 20, fuzz::PuzzleSceneCheck());
}

}  // namespace
}  // namespace lanternfold
