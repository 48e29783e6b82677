#pragma once

#include <vector>

#include "solving/board.h"

// Whether a line can still hold, judged by the digits and candidates on it. None of these refuses a
// line that could be completed, and each is exact once the line is full. Lines are never empty.
namespace lanternfold::generator {

bool CanRise(const solving::Board& board, const solving::CellList& line);
bool CanRiseSlowly(const solving::Board& board, const solving::CellList& line);
bool CanBeArrow(const solving::Board& board, const solving::CellList& line);
bool CanBePillArrow(const solving::Board& board, const solving::CellList& line);
bool CanBeRenban(const solving::Board& board, const solving::CellList& line);
bool CanBePalindrome(const solving::Board& board, const solving::CellList& line);
bool CanWhisper(const solving::Board& board, const solving::CellList& line);
bool CanBeModular(const solving::Board& board, const solving::CellList& line);
bool CanLieBetweenEnds(const solving::Board& board, const solving::CellList& line);
// Each stretch of the line within one box has the same total.
bool CanBeRegionSum(const solving::Board& board, const solving::CellList& line);

bool CanHaveEqualSums(const solving::Board& board, const std::vector<solving::CellList>& lines);

}  // namespace lanternfold::generator
