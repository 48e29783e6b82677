/*
 * Gathers the panel's figures from the open project's files and lays them out as rich text.
 * Initialize asks DoesAnalysisFileExist before it counts records, so an incomplete analysis is
 * treated as none.
 */
#include "editor/screens/grades/pe_analyser_info.h"

#include <sstream>

#include "editor/screens/lists/analysis_records.h"
#include "editor/screens/pe_puzzle_manager.h"
#include "editor/workspace/project.h"
#include "engine/text/rich_text.h"
#include "support/files.h"
#include "support/text.h"

namespace lanternfold {

// Assigning a fresh struct also clears nothingAnalyzed, and leaves gameStyle empty when there is
// no current puzzle.
void PE_AnalyserInfo::Initialize() {
  *this = {.levelName = PE_PuzzleManager::LEVEL_NAME};
  if (const auto puzzle = PE_PuzzleManager::GetCurrentPuzzle()) gameStyle = puzzle->style;
  numGenerated = Project::Current().GetNumGeneratedForLevel(levelName);
  analysisFileFound = DoesAnalysisFileExist(levelName);
  // The panel counts what the file found holds, as it does at the end of the batch that wrote it.
  if (!analysisFileFound) return;
  // The path can be dereferenced because DoesAnalysisFileExist returned true, which it does only
  // when there is one.
  for (const PE_AnalysisData& record :
       GetAnalysisData(*Project::Current().AnalysisFileOf(levelName))) {
    ++numAnalyzed;
    if (record.completed) ++numSolved;
  }
}

std::string PE_AnalyserInfo::PanelText() const {
  std::ostringstream text;
  // The elapsed time is cut to 11 characters: "00:01:02.3456" shows as "00:01:02.34", while the
  // shorter default "00:00:00" stays whole.
  text << "<b>" << EscapeTags(levelName) << "</b>\n"
       << EscapeTags(gameStyle) << "\n\n"
       << "<b>" << (analysisFileFound ? "Analysis Found" : "Analysis Not Found") << "</b>\n\n"
       << numAnalyzed << " analyzed out of " << numGenerated << "\n"
       << "elapsed: " << elapsedTime.substr(0, sizeof("hh:mm:ss.ff") - 1) << "\n";
  if (!nothingAnalyzed.empty()) text << "\n" << nothingAnalyzed << "\n";
  return text.str();
}

bool PE_AnalyserInfo::DoesAnalysisFileExist(const std::string& levelName) {
  const Project project = Project::Current();
  const std::optional<std::string> path = project.AnalysisFileOf(levelName);
  if (!path || !PathExists(*path)) return false;
  const std::string text = ReadWholeFile(*path).value_or("");
  // Without the trim, a final newline could count as a further line. With 3 generated files, 3
  // lines pass and 2 do not.
  const std::string_view records = Trim(text);
  return !records.empty() &&
         std::ssize(Split(records, '\n')) == project.GetNumGeneratedForLevel(levelName);
}

}  // namespace lanternfold
