#pragma once

#include <cstdint>

#include "solving/board.h"

namespace lanternfold::solving {

enum class Bound : std::uint8_t { Min, Max };

// Plain totals: each cell adds its digit, or its smallest (largest) candidate, or nothing.
int GetMinimumSum(const Board& board, const CellList& cells);
int GetMaximumSum(const Board& board, const CellList& cells);

// The searches below fill the open cells with their candidates so that cells that see each other
// differ and, in a non-consecutive puzzle, neighbours differ by more than one. Known cells only add
// their digits.

// What GetMinMaxSumRestricted answers when the cells cannot be filled at all.
inline constexpr int kNoMinimumSum = kCellCount * kGridSize;
inline constexpr int kNoMaximumSum = 0;

// The least or greatest total of a filling.
int GetMinMaxSumRestricted(const Board& board, const CellList& cells, Bound bound);

// Whether some filling adds up to `total`.
bool CanSumToValue(const Board& board, const CellList& cells, int total);

}  // namespace lanternfold::solving
