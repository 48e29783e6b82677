#pragma once

#include <array>
#include <bit>
#include <bitset>
#include <cstdint>
#include <vector>

// The tools' own vocabulary of cells and digits. It is kept apart from the game's solvers on
// purpose: the tools exist to check those.
namespace lanternfold::exact {

inline constexpr int kMaxSize = 9;
inline constexpr int kMaxCells = kMaxSize * kMaxSize;

// Cells are numbered from 0 in reading order.
using Cells = std::vector<int>;
using CellSet = std::bitset<kMaxCells>;

// A digit for each cell; 0 stands for none.
using Digits = std::array<int, kMaxCells>;

// A set of small numbers, usually digits: bit n stands for n.
using Mask = std::uint16_t;
using Masks = std::array<Mask, kMaxCells>;

constexpr Mask Bit(int n) { return static_cast<Mask>(1 << n); }
constexpr Mask DigitsUpTo(int size) { return static_cast<Mask>(Bit(size + 1) - 2); }
constexpr bool Has(Mask mask, int n) { return (mask & Bit(n)) != 0; }
constexpr int Count(Mask mask) { return std::popcount(mask); }
constexpr bool IsSingle(Mask mask) { return mask != 0 && (mask & (mask - 1)) == 0; }
constexpr int Lowest(Mask mask) { return std::countr_zero(mask); }

inline std::vector<int> Members(Mask mask) {
  std::vector<int> members;
  for (; mask != 0; mask &= mask - 1) members.push_back(Lowest(mask));
  return members;
}

inline CellSet SetOf(const Cells& cells) {
  CellSet set;
  for (int cell : cells) set.set(cell);
  return set;
}

}  // namespace lanternfold::exact
