/*
 * Pulls analysis records out of puzzle texts and analysis files. FindAnalysisRecords only cuts out
 * the text after the key and parses nothing; its views point into the caller's text and die with
 * it. GetAnalysisData parses each line inside its own try block, so one bad line costs only
 * itself.
 */
#include "editor/screens/lists/analysis_records.h"

#include <algorithm>

#include "analyser/pe_puzzle_analysis.h"
#include "editor/workspace/names.h"
#include "model/puzzle/format_error.h"
#include "support/debug_log.h"
#include "support/files.h"
#include "support/text.h"

namespace lanternfold {
namespace {

constexpr std::string_view kKey = "analysis";
constexpr size_t kShortestLine = 3;

// Throws FormatError unless the level lists can use every field.
PE_AnalysisData ReadRecord(std::string_view line) {
  PE_AnalysisData record(line);
  if (CheckedLevelName(record.levelName) != record.levelName) throw FormatError("no level name");
  // Called only for its FormatError; the result is dropped.
  PE_PuzzleAnalysis::GetTechniquesUsed(record.techniquesUsed);
  return record;
}

}  // namespace

std::vector<std::string_view> FindAnalysisRecords(std::string_view puzzleText) {
  std::vector<std::string_view> records;
  for (const std::string_view line : Split(puzzleText, '\n')) {
    if (!line.starts_with(kKey)) continue;
    // The extra one skips the character after the key, and min keeps substr from throwing on a
    // line that is the bare key: its size 8 is taken instead of 9, which gives an empty record.
    records.push_back(Trim(line.substr(std::min(line.size(), kKey.size() + 1))));
  }
  return records;
}

std::vector<PE_AnalysisData> GetAnalysisData(const std::string& path) {
  const std::string text = ReadWholeFile(path).value_or("");
  std::vector<PE_AnalysisData> records;
  for (const std::string_view untrimmed : Split(WithoutByteOrderMark(text), '\n')) {
    const std::string_view line = Trim(untrimmed);
    if (line.size() < kShortestLine || line.starts_with("//")) continue;
    try {
      records.push_back(ReadRecord(line));
    } catch (const FormatError& error) {
      DebugLog(path, ": skipping \"", line, "\": ", error.what());
    }
  }
  return records;
}

}  // namespace lanternfold
