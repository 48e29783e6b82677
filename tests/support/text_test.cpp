/*
 * Fixes the edge cases of the text, number, duration and file name helpers, mostly as pairs of
 * input and exact result. Tables of bad input stand beside the good ones, since refusing them is
 * part of what callers rely on.
 */
#include "support/text.h"

#include <gmock/gmock.h>

#include "support/numbers.h"
#include "support/path_name.h"
#include "support/stopwatch.h"

namespace lanternfold {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

TEST(Text, SplittingKeepsEmptyPiecesAndJoiningRestoresThem) {
  // Four separators always give five pieces, which is why joining can restore the text.
  EXPECT_THAT(Split(":a:: b:", ':'), ElementsAre("", "a", "", " b", ""));
  EXPECT_THAT(Split("", ':'), ElementsAre(""));
  EXPECT_EQ(Join(Split(":a:: b:", ':'), ":"), ":a:: b:");
}

TEST(Text, OnlyAsciiIsTrimmedOrChangesCase) {
  EXPECT_EQ(Trim("\t a b\r\n"), "a b");
  EXPECT_EQ(Trim(" \r"), "");
  // @ and [ are the neighbours of A and Z in ASCII, so they catch a range that is one too wide.
  EXPECT_EQ(ToLower("@AZ[É"), "@az[É");
  // Removing the middle "ab" forms a new one, which is not searched again.
  EXPECT_EQ(ReplaceAll("aabb", "ab", ""), "ab");
}

TEST(Numbers, AcceptSignsAndBlanksButNothingElse) {
  EXPECT_EQ(ParseInt(" +12\r"), 12);
  EXPECT_EQ(ParseInt("-2147483648"), -2147483647 - 1);
  // The last number is one more than an int can hold.
  for (const char* text : {"", "+", "+-1", "1 2", "1.0", "0x1", "7a", "2147483648"}) {
    EXPECT_EQ(ParseInt(text), std::nullopt) << text;
  }
  EXPECT_EQ(ParseFloat("1.5E+02"), 150.0f);
  for (const char* text : {"1,5", "nan", "inf", "1e39"})
    EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
  EXPECT_EQ(ParseBool(" FALSE"), false);
  EXPECT_EQ(ParseBool("1"), std::nullopt);
}

TEST(Numbers, FloatsAreWrittenShortAndReadBackExactly) {
  EXPECT_EQ(FormatFloat(0.1f), "0.1");
  EXPECT_EQ(FormatFloat(-1), "-1");
  for (float value : {1 / 3.0f, -3.4e38f, 1e-37f}) EXPECT_EQ(ParseFloat(FormatFloat(value)), value);
  EXPECT_EQ(FormatFixed(2.0 / 3, 2), "0.67");
}

TEST(FormatDuration, ShowsDaysAndFractionsOnlyWhenThereAreAny) {
  EXPECT_EQ(FormatDuration(99ns), "00:00:00");
  // Fractions have seven digits, in steps of 100 ns, so the 99 ns above show none.
  EXPECT_EQ(FormatDuration(61s + 5ms), "00:01:01.0050000");
  EXPECT_EQ(FormatDuration(50h), "2.02:00:00");
}

TEST(PathName, NoNameCanLeaveItsFolder) {
  for (const char* name : {"killer_01", "My puzzles", "a..b", "été"})
    EXPECT_TRUE(IsPlainName(name)) << name;
  for (const char* name : {"", ".", "..", "../a", "a/b", "a\\b", "C:a", "a\n", "a\x7F"}) {
    EXPECT_FALSE(IsPlainName(name)) << name;
  }
  // The length is given because a plain C string would end at the zero byte and pass as "a".
  EXPECT_FALSE(IsPlainName({"a\0b", 3}));
}

}  // namespace
}  // namespace lanternfold
