#pragma once

#include <string>

namespace lanternfold {

// Whether the file at `path` is one of the files that a project keeps about its levels, rather than
// a level or a puzzle: the grade records in AnalyzedPuzzles, and everything in Progress (the stars,
// times and games in progress of the puzzles played). The editions' data and settings files count
// too, wherever they lie in a project. A folder is a project when it holds any of the folders that
// a project is made with.
bool IsProjectRecord(const std::string& path);

}  // namespace lanternfold
