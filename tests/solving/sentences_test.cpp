/*
 * Runs CapitalizeString over a table of texts, from an empty one up to several words.
 */
#include "solving/sentences.h"

#include <gtest/gtest.h>

namespace lanternfold::solving {
namespace {

// Later words get no capital: R3C4 becomes r3c4.
TEST(Sentences, CapitalizingRaisesTheFirstLetterAndLowersTheRest) {
  const std::pair<const char*, const char*> kCases[] = {
      {"", ""},
      {"x", "X"},
      {"box", "Box"},
      {"COLUMN", "Column"},
      {"r1c2 and R3C4", "R1c2 and r3c4"},
  };
  for (const auto& [text, capitalized] : kCases) EXPECT_EQ(CapitalizeString(text), capitalized);
}

}  // namespace
}  // namespace lanternfold::solving
