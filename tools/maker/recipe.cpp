/*
 * Turns a pack's text into a PackRecipe, one line at a time. Each line is cut at its first colon,
 * and a level line is cut again into difficulty, title and words, which are read in order over the
 * defaults. A "seed" or "with" line counts for the levels below it, so the order of lines matters.
 * A bad number, rule or line ends the whole parse with std::invalid_argument.
 */
#include "maker/recipe.h"

#include <stdexcept>
#include <utility>

#include "support/lists.h"
#include "support/numbers.h"
#include "support/text.h"

namespace lanternfold::maker {
namespace {

constexpr std::pair<std::string_view, Symmetry> kSymmetries[] = {
    {"half_turn", Symmetry::HalfTurn},
    {"quarter_turn", Symmetry::QuarterTurn},
    {"mirror", Symmetry::Mirror},
    {"two_mirrors", Symmetry::TwoMirrors},
    {"diagonal_mirror", Symmetry::Diagonal}};

// A level's seed is its pack's, its number and its take, side by side in decimal.
constexpr int kSeedPlace = 1000;

int Number(std::string_view text) {
  if (const std::optional<int> number = ParseInt(text)) return *number;
  throw std::invalid_argument("not a number: " + std::string(text));
}

// The parts before and after the first separator.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
  // Without a separator the whole text is the first part. The test for npos is needed because npos
  // + 1 wraps to 0, which would return the whole text a second time.
  const std::size_t at = text.find(separator);
  return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

// "thermo", "thermo=8", "thermo=8/3-5" or "killer=all/2-3".
Ingredient ParseIngredient(std::string_view key, std::string_view amount) {
  const Variant& variant = VariantNamed(key);
  const auto [count, lengths] = Cut(amount, '/');
  const auto [shortest, longest] = Cut(lengths, '-');
  return {&variant,
          count.empty()    ? 1
          : count == "all" ? kFillTheBoard
                           : Number(count),
          lengths.empty() ? variant.shortest : Number(shortest),
          lengths.empty() ? variant.longest : Number(longest)};
}

void ReadWord(std::string_view word, LevelRecipe& level) {
  const auto [key, value] = Cut(word, '=');
  for (const auto& [name, symmetry] : kSymmetries) {
    if (word != name) continue;
    level.symmetry = symmetry;
    return;
  }
  if (key == "size") {
    level.size = Number(value);
  } else if (key == "givens") {
    level.fewestGivens = Number(value);
  } else if (key == "layouts") {
    level.layouts = Number(value);
  } else if (key == "choices") {
    level.choices = Number(value);
  } else if (key == "take") {
    // The seed ends in three free digits for this: pack seed 7, level 2 and take 3 give 7002003. A
    // take of 1000 would run into the level's number.
    level.seed += Number(value);
  } else if (key == "intro") {
    level.introduction = value;
  } else if (!word.empty()) {
    // Any word not matched above is looked up as a rule, so a misspelled setting throws in
    // VariantNamed.
    level.ingredients.push_back(ParseIngredient(key, value));
  }
}

LevelRecipe ParseLevel(std::string_view text, const PackRecipe& pack, int packSeed,
                       std::string_view commonWords) {
  const auto [difficulty, rest] = Cut(text, ':');
  const auto [title, ownWords] = Cut(rest, ':');
  // Counted from the levels read so far, so a level inserted in the middle changes the name and
  // the seed of those after it.
  const int number = static_cast<int>(pack.levels.size()) + 1;
  LevelRecipe level = {.name = pack.id + "_" + FormatPadded(number, 2),
                       .title = std::string(title),
                       .seed = (std::uint64_t(packSeed) * kSeedPlace + number) * kSeedPlace,
                       .difficulty = Number(difficulty)};
  // The level's own words come last and override the common settings. Rules and takes add up
  // instead.
  for (std::string_view words : {commonWords, ownWords}) {
    for (std::string_view word : Split(words, ' ')) ReadWord(word, level);
  }
  return level;
}

}  // namespace

Variants LevelRecipe::AllVariants() const {
  Variants variants;
  for (const Ingredient& ingredient : ingredients) AddUnique(variants, ingredient.variant);
  return variants;
}

PackRecipe ParseRecipe(std::string_view text) {
  PackRecipe pack;
  int seed = 0;
  std::string_view commonWords;
  for (std::string_view line : Split(text, '\n')) {
    const auto [key, value] = Cut(Trim(line), ':');
    if (key == "pack") {
      pack.id = value;
    } else if (key == "seed") {
      seed = Number(value);
    } else if (key == "picture") {
      pack.pictureTitle = value;
    } else if (key == "ending") {
      pack.ending = value;
    } else if (key == "with") {
      commonWords = value;
    } else if (key == "level") {
      pack.levels.push_back(ParseLevel(value, pack, seed, commonWords));
    } else if (!key.empty() && !key.starts_with("//")) {
      throw std::invalid_argument("unknown line: " + std::string(line));
    }
  }
  return pack;
}

}  // namespace lanternfold::maker
