/*
 * Checks how a list of used techniques becomes a difficulty, a quality and a techniques string,
 * and how the catalogue varies with the style. The helper class records steps as pointers into its
 * own catalogue and counts them on demand, so grades are tested without solving a puzzle. The
 * queen's quality also needs the order of the steps and their sentences, which is why the order is
 * open to the tests.
 */
#include "analyser/grading.h"

#include <gtest/gtest.h>

#include "analyser/position.h"
#include "analyser/technique_families.h"
#include "support/lists.h"

namespace lanternfold::analyser {
namespace {

// The steps of an imagined solve.
class Steps {
 public:
  explicit Steps(std::string_view style = "classic") : catalogue_(GetTechniques(style)) {}

  Steps& Add(std::string_view id, int times = 1) {
    const auto row = std::find_if(catalogue_.begin(), catalogue_.end(),
                                  [id](const TechniqueData& row) { return row.id == id; });
    // An unknown id gives the end position, and at() then throws instead of yielding a bad
    // pointer. The entries point into catalogue_, so that must neither change nor go away while
    // order is in use.
    order.insert(order.end(), times, &catalogue_.at(row - catalogue_.begin()));
    return *this;
  }
  UseCounts Uses() const { return CountUses(catalogue_, order); }

  // Holds one entry for each use, in the order of the Add calls, so a count of 2 takes two
  // neighbouring places.
  StepOrder order;

 private:
  Catalogue catalogue_;
};

TEST(Grading, DifficultyFollowsTheHardStepsAndRoundsTiesToEven) {
  EXPECT_EQ(GetDifficulty(Steps().Uses()), 0);
  // Forty easy singles do not dilute the one YWing: the result is still 9.
  EXPECT_EQ(GetDifficulty(Steps().Add("SinglePositionBox", 40).Add("YWing").Uses()), 9);
  EXPECT_EQ(GetDifficulty(Steps().Add("NakedPairBox").Uses()), 6);
  EXPECT_EQ(GetDifficulty(Steps().Add("NakedTripleRow").Uses()), 8);
  EXPECT_EQ(GetDifficulty(Steps().Add("SwordfishRow").Uses()), 10);
}

TEST(Grading, QualityDropsOffWithEachUseAndDependsOnTheStyle) {
  EXPECT_FLOAT_EQ(GetQuality(Steps().Add("ArrowMinMaxBulbSum", 3).Uses()), 13.32f);
  EXPECT_FLOAT_EQ(GetQuality(Steps().Add("SingleCandidateBoxSet", 2).Uses()), -20.4f);
  // The style acts only through the catalogue chosen in the constructor; the same two uses cost
  // 20.4 in classic and earn 1.7 here.
  EXPECT_FLOAT_EQ(GetQuality(Steps("arrow_killer").Add("SingleCandidateBoxSet", 2).Uses()), 1.7f);
}

TEST(Grading, QueenQualityGrowsWithTheGapsBetweenStepsAboutNines) {
  Steps steps("queen_chess");
  steps.Add("SinglePositionBox", 2).Add("XWingRow").Add("SinglePositionBox");
  steps.Add("CandidateLinesRow").Add("NotePairRestrictionNines");
  // One sentence for each of the six steps, matched by position, so the two lists must stay
  // equally long.
  const std::vector<std::string> hints = {"4 can only go",      "9 can only go",
                                          "9 is restricted to", "2 can only go",
                                          "9 is restricted to", "removing 9"};
  // A gap of n steps counts as n times 0.99 to the power n. Gaps of 3 and 1 make about 3.90, and
  // (3.90 + 1) / 7 scales the plain quality by about 0.70.
  const float gaps = 0.99f * 0.99f * 0.99f * 3 + 0.99f;

  EXPECT_NEAR(GetQualityQueen(steps.Uses(), steps.order, hints, false),
              GetQuality(steps.Uses()) * (gaps + 1) / 7, 1e-4);
}

TEST(Grading, TechniquesStringAddsUpCodesInCatalogueOrder) {
  Steps steps;
  steps.Add("HiddenPairRow", 2).Add("SinglePositionBox", 30).Add("SinglePositionColumn");
  // A code stands where its first row does, used or not.
  steps.Add("KillerInniesQuadRow");
  // The two singles share a code, so 30 and 1 add up to 31. The pair was added first but comes
  // last, because the catalogue sets the order.
  EXPECT_EQ(GetTechniquesString(steps.Uses()), "hs,31,kinr,1,hp,2");
}

TEST(Catalogue, DependsOnTheStyleAndTheRejectedCodes) {
  EXPECT_EQ(GetTechniques("classic").size(), 130u);
  EXPECT_EQ(GetTechniques("queen_chess_killer").size(), 130u);
  // The plain queen style has four rows more than classic, with one of them at the front; combined
  // with killer it has none of them.
  EXPECT_EQ(GetTechniques("queen_chess").size(), 134u);
  EXPECT_EQ(GetTechniques("queen_chess").front().name, "Single Position (Nines)");
  EXPECT_EQ(GetTechniques("killer", {"kinr"}).size(), 125u);
}

TEST(Catalogue, OffersAFamilyForEachCode) {
  std::vector<std::string_view> codes;
  // The catalogue is a temporary that ends with the loop while the views live on, so a code must
  // refer to text that outlasts its row.
  for (const TechniqueData& row : GetTechniques("classic")) AddUnique(codes, row.code);
  std::vector<std::string_view> offered;
  for (const TechniqueFamily& family : kTechniqueFamilies) offered.push_back(family.code);
  // Comparing the vectors checks the order too: families must be listed as their codes first
  // appear in the catalogue.
  EXPECT_EQ(offered, codes);
}

}  // namespace
}  // namespace lanternfold::analyser
