#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/solver_grid/pe_analysis_data.h"

namespace lanternfold {

// What stands after "analysis:" on each such line of a puzzle's text.
std::vector<std::string_view> FindAnalysisRecords(std::string_view puzzleText);

// The records of an analysis file, in file order; none for a missing file. A line that is malformed
// or names no level is logged and passed over.
std::vector<PE_AnalysisData> GetAnalysisData(const std::string& path);

}  // namespace lanternfold
