/*
 * Assembles the intro page and splits a hint into its text and its link. The main game and the
 * editor list a paragraph for each rule that applies, after the setter's custom rules; other
 * editions show one paragraph for the puzzle's style.
 */
#include "hints/panel/hint_texts.h"

#include "engine/platform.h"
#include "hints/panel/rule_paragraphs.h"
#include "hints/panel/style_paragraphs.h"
#include "model/puzzle/puzzle_grid.h"
#include "support/debug_log.h"
#include "support/text.h"

namespace lanternfold {
namespace {

// Custom rules that begin with this word replace all others.
constexpr std::string_view kOverride = "override";
constexpr std::string_view kLinkClosing = "/>";

std::string RulesByConstraint(const PuzzleGrid& puzzle) {
  const std::string& custom = puzzle.customRules;
  std::vector<std::string> paragraphs{"<b>How to Play</b>"};
  // Compared in lower case but cut from the original, so the remaining rules keep their capitals.
  if (ToLower(custom).starts_with(kOverride)) {
    paragraphs.emplace_back(Trim(std::string_view(custom).substr(kOverride.size())));
  } else {
    if (!custom.empty()) {
      paragraphs.push_back(custom.starts_with("<b>") ? custom : "<b>Custom</b>: " + custom);
    }
    for (std::string& rule : RuleParagraphs(puzzle)) paragraphs.push_back(std::move(rule));
  }
  return std::string(Trim(Join(paragraphs, "\n\n")));
}

}  // namespace

std::string RulesText(const PuzzleGrid& puzzle, GameID edition) {
  const EditionRow& row = EditionOf(edition);
  if (row.isMainGame || row.isEditor) return RulesByConstraint(puzzle);
  return "<b>How to play</b>\n\n" +
         StyleParagraph(puzzle.info.style)
             .value_or("Every row, column and box must have each number exactly once.");
}

LinkedHint LinkedHint::Parse(std::string_view hint) {
  const std::size_t start = hint.find("<link");
  // Without a link, start is npos and substr takes the whole hint.
  LinkedHint parsed{std::string(hint.substr(0, start))};
  if (start == hint.npos) return parsed;

  DebugLog(hint.substr(start));
  const std::vector<std::string_view> tokens = Split(hint.substr(start), ' ');
  // The tokens are the opening word, the label and the address with its closing. A label of two
  // words would push the address out of the third place.
  if (tokens.size() < 3 || tokens[1].empty() || tokens[2].size() < kLinkClosing.size())
    return parsed;
  const std::string_view address = tokens[2].substr(0, tokens[2].size() - kLinkClosing.size());
  if (Platform::IsWebAddress(address)) {
    // Set only together with the address, so a refused address leaves both empty and the link
    // button hidden.
    parsed.label = tokens[1];
    parsed.address = address;
  }
  return parsed;
}

}  // namespace lanternfold
