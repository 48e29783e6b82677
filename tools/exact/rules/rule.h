#pragma once

#include <cstdlib>
#include <span>
#include <string_view>

#include "exact/problem_builder.h"

// What the definitions of the rules share.
namespace lanternfold::exact {

// The meaning of one paragraph of the rules page.
struct Rule {
  std::string_view key;
  void (*add)(ProblemBuilder& board);
  // Whether a puzzle has the rule; without this test, whether its style carries the key.
  bool (*holds)(const PuzzleGrid& grid) = nullptr;
};

std::span<const Rule> GridRules();
std::span<const Rule> CageRules();
std::span<const Rule> LineRules();
std::span<const Rule> MarkRules();
std::span<const Rule> EdgeRules();
std::span<const Rule> OutsideRules();

using Tuple = std::span<const int>;

// A rule that is not drawn anywhere is easy to overlook.
inline constexpr int kUnseenRuleSubtlety = 3;

// The digits add up to the clue's number.
inline Next SumsTo(Walk walk) {
  const int sum = walk.state + walk.digit;
  return If(walk.isLast ? sum == walk.numbers[0] : sum < walk.numbers[0], sum);
}

// Every digit of the clue's mask appears.
inline Next Includes(Walk walk) {
  const int seen = (walk.state | Bit(walk.digit)) & walk.numbers[0];
  return If(!walk.isLast || seen == walk.numbers[0], seen);
}

// Every digit is in the clue's mask.
inline Next StaysWithin(Walk walk) { return If(Has(walk.numbers[0], walk.digit)); }

inline bool AreEqual(Tuple pair, Numbers) { return pair[0] == pair[1]; }

// The digits written in a clue's text, whatever stands between them.
inline Mask DigitsIn(std::string_view text) {
  Mask digits = 0;
  for (char symbol : text) {
    if (symbol >= '1' && symbol <= '9') digits |= Bit(symbol - '0');
  }
  return digits;
}

// Calls `visit` once with each pair of positions on the board that are `step` apart.
template <class Visit>
void ForEachPair(const ProblemBuilder& board, GridPosition step, Visit visit) {
  for (const auto& [position, cell] : board.Grid().cells) {
    const GridPosition other = position.AddPosition(step);
    if (board.Contains(other)) visit(position, other);
  }
}

template <class Visit>
void ForEachEdge(const ProblemBuilder& board, Visit visit) {
  ForEachPair(board, {0, 1}, visit);
  ForEachPair(board, {1, 0}, visit);
}

}  // namespace lanternfold::exact
