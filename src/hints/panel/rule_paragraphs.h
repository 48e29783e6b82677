#pragma once

#include <string>
#include <vector>

namespace lanternfold {

class PuzzleGrid;

// One paragraph of rich text for each rule that the puzzle carries.
std::vector<std::string> RuleParagraphs(const PuzzleGrid& puzzle);

}  // namespace lanternfold
