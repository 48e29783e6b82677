#include "maker/pack_writer.h"

#include <algorithm>
#include <span>

#include "maker/grader.h"
#include "maker/hint_writer.h"
#include "support/text.h"

namespace lanternfold::maker {
namespace {

constexpr int kMostTips = 2;
constexpr int kMedalStepSeconds = 30;
// Of the time of a player who never has to search for the next step.
constexpr int kGoldPercent = 150;
constexpr int kSilverTimesGold = 2;
// A level opens with this share of the stars before it, not counting the last few levels, so there
// is always a choice of puzzles and none has to be solved.
constexpr int kStarPercent = 60;
constexpr int kLevelsOpenAhead = 2;

std::string Record(std::string_view key, std::string_view value) {
  return value.empty() ? "" : std::string(key) + ":" + std::string(value) + "\n";
}

std::string Record(std::string_view key, int value) { return Record(key, std::to_string(value)); }

int StarsOfFirst(const std::vector<LevelInfo>& levels, int count) {
  int stars = 0;
  for (int index = 0; index < count; ++index) stars += levels[index].difficulty;
  return stars;
}

// A picture is revealed in order, so its levels open one by one.
int RequiredStars(const PackRecipe& pack, const std::vector<LevelInfo>& earlier) {
  const int count = static_cast<int>(earlier.size());
  if (!pack.pictureTitle.empty()) return StarsOfFirst(earlier, count);
  return StarsOfFirst(earlier, count - kLevelsOpenAhead) * kStarPercent / 100;
}

// Names the rules, unless the whole pack has the same.
std::string Subtitle(const PackRecipe& pack, const LevelRecipe& level) {
  const Variants variants = level.AllVariants();
  const auto isAlike = [&](const LevelRecipe& other) { return other.AllVariants() == variants; };
  if (std::all_of(pack.levels.begin(), pack.levels.end(), isAlike)) return "";
  if (variants.empty()) return "Classic";
  return Join(variants, ", ", [](const Variant* variant) { return variant->title; });
}

}  // namespace

std::string PuzzleText(const PackRecipe& pack, int index, const Sketch& sketch) {
  const Grader grader(*sketch.Grid());
  std::string text = Record("title", pack.levels[index].title) + Record("author", "Lanternfold") +
                     Record("difficulty", grader.Solve().value().difficulty);
  if (!grader.HasSmartHints()) text += Record("customString", "disableSmartHints");
  if (!pack.pictureTitle.empty()) {
    text += Record("wormPreview", pack.id + ":" + std::to_string(index) + ":" + pack.pictureTitle);
  }
  // The later rules of a recipe are the ones that set a level apart.
  const int tipCount = std::min<int>(kMostTips, sketch.variants.size());
  for (const Variant* variant : std::span(sketch.variants).last(tipCount)) {
    text += Record("hint", variant->tip);
  }
  for (const std::string& hint : WriteHints(grader.Problem())) text += Record("hint", hint);
  return text + sketch.Text();
}

std::vector<LevelInfo> DescribeLevels(const PackRecipe& pack,
                                      const std::vector<std::string>& texts) {
  std::vector<LevelInfo> levels;
  for (const LevelRecipe& recipe : pack.levels) {
    const auto grid = PuzzleGrid::ParsePuzzleGrid(texts.at(levels.size()));
    const auto [difficulty, seconds] = Grader(*grid).Solve().value();
    const int goldTime = (seconds * kGoldPercent / 100 / kMedalStepSeconds + 1) * kMedalStepSeconds;
    levels.push_back({.levelName = recipe.name,
                      .title = recipe.title,
                      .popupMessageID = recipe.introduction,
                      .endOfLevelMessage = &recipe == &pack.levels.back() ? pack.ending : "",
                      .subTitle = Subtitle(pack, recipe),
                      .difficulty = difficulty,
                      .requiredStars = RequiredStars(pack, levels),
                      .goldTime = goldTime,
                      .silverTime = kSilverTimesGold * goldTime});
  }
  return levels;
}

std::string LevelListText(const std::vector<LevelInfo>& levels) {
  std::string text = "// Written by make_pack; the format is explained in catalogue.txt.\n";
  for (const LevelInfo& level : levels) {
    text += "\n" + Record("level", level.levelName) + Record("title", level.title) +
            Record("subTitle", level.subTitle) + Record("difficulty", level.difficulty) +
            Record("requiredStars", level.requiredStars) + Record("goldTime", level.goldTime) +
            Record("silverTime", level.silverTime) +
            Record("popupMessageID", level.popupMessageID) +
            Record("endOfLevelMessage", level.endOfLevelMessage);
  }
  return text;
}

}  // namespace lanternfold::maker
