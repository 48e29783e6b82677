/*
 * Decides whether a puzzle's style text or a variant name stands for a given constraint.
 * StyleCarries normalises both texts, finds the constraint's row by exact key and lets Matches
 * test the style against that row's words. VariantNames bypasses the table and compares two names
 * directly.
 */
#include "model/puzzle/style_table.h"

#include <algorithm>
#include <string>

#include "support/text.h"

namespace lanternfold {
namespace {

// A style carries `key` when, with every `ignoring` deleted, it holds no `unless` and either holds
// `word` (the key itself by default), holds `orWord` or starts with `orPrefix`.
struct StyleRow {
  std::string_view key;
  std::string_view word = key;
  std::string_view orWord;
  std::string_view orPrefix;
  std::string_view ignoring;
  std::string_view unless;
};

constexpr StyleRow kStyleTable[] = {
    {.key = "sandwich", .unless = "even_sandwich"},
    {.key = "killer", .ignoring = "little_killer"},
    {.key = "little_killer"},
    {.key = "kropki", .ignoring = "parity_kropki"},
    {.key = "negative_kropki",
     .word = "kropki",
     .ignoring = "parity_kropki",
     .unless = "partial_kropki"},
    {.key = "partial_kropki"},
    {.key = "parity_kropki"},
    {.key = "partial_parity_kropki"},
    {.key = "xv"},
    {.key = "negative_xv", .word = "xv", .unless = "partial_xv"},
    {.key = "partial_xv"},
    {.key = "thermo"},
    {.key = "thermometer", .word = "thermo"},
    {.key = "slow_thermo"},
    {.key = "slow_thermometer", .word = "slow_thermo"},
    {.key = "arrow"},
    {.key = "pill_arrow"},
    {.key = "renban", .unless = "anti_renban"},
    {.key = "non_consecutive", .orWord = "miracle", .orPrefix = "nc"},
    {.key = "king", .orWord = "miracle"},
    {.key = "knight", .orWord = "miracle"},
    {.key = "queen"},
    {.key = "zone"},
    {.key = "sequence"},
    {.key = "equal_sum_lines"},
    {.key = "palindrome"},
    {.key = "battenburg"},
    {.key = "outside"},
};

// `style` is taken by value because the deletion edits it. For killer, "little_killer_xv" shrinks
// to "_xv" and does not match, while "killer_little_killer" keeps "killer_" and does.
bool Matches(const StyleRow& row, std::string style) {
  const auto holds = [&](std::string_view word) {
    return !word.empty() && ContainsText(style, word);
  };
  if (holds(row.ignoring)) style = ReplaceAll(style, row.ignoring, "");
  if (holds(row.unless)) return false;
  // starts_with is true for an empty prefix, so without the emptiness test rows that set no prefix
  // would match whatever the style.
  return holds(row.word) || holds(row.orWord) ||
         (!row.orPrefix.empty() && style.starts_with(row.orPrefix));
}

}  // namespace

bool StyleCarries(std::string_view constraint, std::string_view puzzleStyle) {
  const std::string key = ToLower(Trim(constraint));
  const auto row = std::ranges::find(kStyleTable, key, &StyleRow::key);
  // An unlisted constraint is carried by no style, even one that spells it out.
  return row != std::end(kStyleTable) && Matches(*row, ToLower(Trim(puzzleStyle)));
}

// Takes the names as they are: blanks and letter case count here, unlike in StyleCarries.
bool VariantNames(std::string_view constraint, std::string_view variant) {
  const auto isThermo = [](std::string_view key) {
    return key == "thermo" || key == "thermometer";
  };
  return constraint == variant || (isThermo(constraint) && isThermo(variant));
}

}  // namespace lanternfold
