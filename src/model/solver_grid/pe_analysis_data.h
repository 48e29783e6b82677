#pragma once

#include <string>
#include <string_view>

namespace lanternfold {

// The result of grading one puzzle. Its text form, the analysis record, is
//   levelName:difficulty:quality:numGivens:stepsTaken:completed:givenMatch:emptyMatch:techniquesUsed
// Nothing is escaped, so the two texts must not contain a colon.
struct PE_AnalysisData {
  std::string levelName;
  std::string techniquesUsed;
  int difficulty = 1;  // -1 when the grader did not finish the puzzle.
  int numGivens = 0;
  int stepsTaken = 0;
  bool completed = false;
  // Whether the grid matches the editor's pattern of Given and of Empty cells.
  bool givenMatch = false;
  bool emptyMatch = false;
  float quality = 0;  // -1 when the grader did not finish the puzzle.

  PE_AnalysisData() = default;
  // Reads a record of nine fields, or an older one of eight or six; any other text gives the
  // defaults. A difficulty below 1 reads as 1. Throws FormatError for a field of the wrong type.
  explicit PE_AnalysisData(std::string_view data);

  std::string ToString() const;

  bool operator==(const PE_AnalysisData&) const = default;
};

}  // namespace lanternfold
