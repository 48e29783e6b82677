/*
 * Turns the analysis record into PE_AnalysisData and back. The constructor splits the text at
 * colons and lets the field count choose how much to read; ToString writes the full nine fields in
 * the same order, so the two must change together.
 */
#include "model/solver_grid/pe_analysis_data.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "model/puzzle/format_error.h"
#include "support/numbers.h"
#include "support/text.h"

namespace lanternfold {
namespace {

// Records grew from six fields to eight, then to nine.
constexpr size_t kShortRecord = 6;
constexpr size_t kRecordWithMatches = 8;
constexpr size_t kFullRecord = 9;

// Unwraps a parsed field, or throws with the field's name and the whole record in the message.
template <class Value>
Value Require(std::optional<Value> value, std::string_view field, std::string_view record) {
  if (!value) {
    throw FormatError("bad " + std::string(field) + " in the analysis record \"" +
                      std::string(record) + "\"");
  }
  return *value;
}

}  // namespace

PE_AnalysisData::PE_AnalysisData(std::string_view data) {
  const std::vector<std::string_view> fields = Split(data, ':');
  const size_t count = fields.size();
  // A colon inside a text of a nine-field record makes ten fields, which ends here with the
  // defaults.
  if (count != kShortRecord && count != kRecordWithMatches && count != kFullRecord) return;

  levelName = fields[0];
  // A difficulty of -1 is read back as 1, so ToString does not round-trip it.
  difficulty = std::max(1, Require(ParseInt(fields[1]), "difficulty", data));
  quality = Require(ParseFloat(fields[2]), "quality", data);
  numGivens = Require(ParseInt(fields[3]), "numGivens", data);
  stepsTaken = Require(ParseInt(fields[4]), "stepsTaken", data);
  completed = Require(ParseBool(fields[5]), "completed", data);
  // Six-field records leave both matches false and techniquesUsed empty.
  if (count == kShortRecord) return;
  givenMatch = Require(ParseBool(fields[6]), "givenMatch", data);
  emptyMatch = Require(ParseBool(fields[7]), "emptyMatch", data);
  if (count == kFullRecord) techniquesUsed = fields[8];
}

std::string PE_AnalysisData::ToString() const {
  const std::string fields[] = {levelName,
                                std::to_string(difficulty),
                                FormatFloat(quality),
                                std::to_string(numGivens),
                                std::to_string(stepsTaken),
                                FormatBool(completed),
                                FormatBool(givenMatch),
                                FormatBool(emptyMatch),
                                techniquesUsed};
  return Join(fields, ":");
}

}  // namespace lanternfold
