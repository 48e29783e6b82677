/*
 * Counts how often each catalogue row was used in a finished solve and reduces the counts to a
 * difficulty, a quality and a string of uses by code. CountUses comes first, since the grades are
 * read from its result. GetQualityQueen also walks the steps with their sentences, because it
 * depends on where the steps about nines fall.
 */
#include "analyser/grading.h"

#include <algorithm>
#include <cmath>

#include "support/debug_log.h"
#include "support/numbers.h"
#include "support/ordered_map.h"
#include "support/text.h"

namespace lanternfold::analyser {
namespace {

constexpr int kTopDifficulty = 10;

// The match is on literal words, so rewording a row's name or a technique's sentence can change
// the grade of a queen puzzle. "removing 3 and 9" does not count.
bool IsNineStep(const TechniqueData& row, std::string_view sentence) {
  const std::string name = ToLower(row.name);
  const auto named = [&](std::string_view word) { return ContainsText(name, word); };
  const auto says = [&](std::string_view words) { return ContainsText(sentence, words); };
  return (named("note") && named("restriction") && says("removing 9")) ||
         (named("single") && says("9 can only go")) ||
         (named("lines") && says("9 is restricted to"));
}

// Needs a sentence for each step, as both are read by the same index. Nine steps at indexes 3, 5
// and 10 have gaps of 2 and 5, worth about 1.96 + 4.75.
float GapsBetweenNineSteps(const StepOrder& steps, const std::vector<std::string>& hints) {
  constexpr float kGapDecay = 0.99f;
  float gaps = 0;
  int last = -1;
  for (int i = 0; i < std::ssize(steps); ++i) {
    if (!IsNineStep(*steps[i], hints[i])) continue;
    const auto gap = static_cast<float>(i - last);
    if (last >= 0) gaps += std::pow(kGapDecay, gap) * gap;
    last = i;
  }
  return gaps;
}

}  // namespace

UseCounts CountUses(const Catalogue& catalogue, const StepOrder& steps) {
  UseCounts uses;
  for (const TechniqueData& row : catalogue) uses.push_back({&row, 0});
  for (const TechniqueData* row : steps) ++uses[row - catalogue.data()].count;
  return uses;
}

// Ten steps of difficulty 2 and one of 8 give 42.56 / 5.92, or about 7.19, so the grade is 7.
int GetDifficulty(const UseCounts& techniquesUsed) {
  float total = 0;
  float sum = 0;
  for (const auto& [row, count] : techniquesUsed) {
    const float difficulty = row->difficulty;
    const auto uses = static_cast<float>(count);
    const float weight = (difficulty / kTopDifficulty) * (difficulty / kTopDifficulty);
    total += weight * ((difficulty * difficulty) * uses);
    sum += weight * (difficulty * uses);
  }
  if (sum == 0) return 0;
  // The default rounding mode takes ties to the even neighbour.
  return std::min(static_cast<int>(std::nearbyint(total / sum)), kTopDifficulty);
}

float GetQuality(const UseCounts& techniquesUsed) {
  float quality = 0;
  for (const auto& [row, count] : techniquesUsed) {
    for (int earlierUses = 0; earlierUses < count; ++earlierUses) {
      quality += row->quality * std::pow(row->dropOffRate, static_cast<float>(earlierUses));
    }
  }
  return quality;
}

float GetQualityQueen(const UseCounts& techniquesUsed, const StepOrder& techniquesOrder,
                      const std::vector<std::string>& hints, bool debug) {
  const float gaps = GapsBetweenNineSteps(techniquesOrder, hints);
  const auto stepsAndOne = static_cast<float>(techniquesOrder.size() + 1);
  if (debug) {
    DebugLog(FormatFloat(gaps), " + 1 / ", techniquesOrder.size(),
             " + 1 = ", FormatFloat((gaps + 1) / stepsAndOne));
  }
  // The added ones keep a solve without gaps from scoring 0 and a solve without steps from
  // dividing by 0.
  return (GetQuality(techniquesUsed) * (gaps + 1)) / stepsAndOne;
}

std::string GetTechniquesString(const UseCounts& techniquesUsed) {
  OrderedMap<std::string_view, int> usesByCode;
  // Rows without a use are entered too, so a code's place is set by its first row even when only a
  // later one was used.
  for (const auto& [row, count] : techniquesUsed) usesByCode[row->code] += count;
  std::vector<std::string> pairs;
  for (const auto& [code, count] : usesByCode) {
    if (count != 0) pairs.push_back(std::string(code) + ',' + std::to_string(count));
  }
  return Join(pairs, ",");
}

}  // namespace lanternfold::analyser
