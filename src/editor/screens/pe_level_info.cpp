/*
 * Writes the generator's counts and times as rich text for its status panel.
 */
#include "editor/screens/pe_level_info.h"

#include <sstream>

#include "engine/text/rich_text.h"

namespace lanternfold {
namespace {

std::string ToHundredths(const std::string& elapsed) {
  // sizeof counts the closing null, so 11 characters stay: "00:01:02.3456" becomes "00:01:02.34",
  // cut and not rounded. A shorter "00:00:00" passes whole.
  return elapsed.substr(0, sizeof("hh:mm:ss.ff") - 1);
}

}  // namespace

std::string PE_LevelInfo::PanelText() const {
  std::ostringstream text;
  // Escaped, so that a tag in a name is shown as text.
  text << "<b>" << EscapeTags(levelName) << "</b>\n" << EscapeTags(gameStyle) << "\n";
  if (sum >= 1) text << "sum: " << sum << "\n";
  text << "\n"
       << numGenerated << " (" << numPreviouslyGenerated + numGenerated << ") generated puzzles\n\n"
       << "given matches: " << numGivenMatch << "\n"
       << "empty matches: " << numEmptyMatch << "\n\n"
       << "current: " << ToHundredths(currentElapsed) << "\n"
       << "previous: " << ToHundredths(previousElapsed) << "\n"
       << "total: " << ToHundredths(totalElapsed) << "\n\n";
  return text.str();
}

}  // namespace lanternfold
