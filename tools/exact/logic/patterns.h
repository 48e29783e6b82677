#pragma once

#include <optional>

#include "exact/logic/deduction.h"

// The techniques of classic sudoku. Each finds the first step of its kind that gains something, and
// leaves the step's difficulty to the caller.
namespace lanternfold::exact {

// The board and pencil marks in the middle of a solve.
struct Notes {
  const Problem& problem;
  Masks candidates{};
  CellSet filled;

  // The candidates of an empty cell; none for a filled one.
  Mask Open(int cell) const { return filled[cell] ? 0 : candidates[cell]; }
  // The step with `digit` struck from every cell that sees all of its places among `cells`, or
  // nothing when that strikes none.
  std::optional<Step> StrikeAround(const Cells& cells, int digit, Step step) const;
};

// In a region, or in the last empty cell of a row or column.
std::optional<Step> FindPlainSingle(const Notes& notes);
std::optional<Step> FindHiddenSingle(const Notes& notes);
std::optional<Step> FindNakedSingle(const Notes& notes);
std::optional<Step> FindLockedDigit(const Notes& notes);
std::optional<Step> FindSet(const Notes& notes, int size);
std::optional<Step> FindFish(const Notes& notes, int size);
std::optional<Step> FindYWing(const Notes& notes);

}  // namespace lanternfold::exact
