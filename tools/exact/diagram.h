#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "exact/digits.h"

namespace lanternfold::exact {

// The numbers that a clue carries, such as a cage's total.
using Numbers = std::array<int, 2>;

// One move of a walk along a clue's cells.
struct Walk {
  int state;  // What the rule remembers of the earlier cells; 0 at the first.
  int digit;
  int index;
  bool isLast;
  Numbers numbers;
};

// The state after a move, or nothing when the move breaks the rule.
using Next = std::optional<int>;
constexpr Next If(bool allowed, int state = 0) { return allowed ? Next(state) : std::nullopt; }

// What a clue asks of its digits. Short clues (up to four cells or so) are easiest to state as a
// `test` of all their digits, longer ones as the `step` of a walk. Both are plain functions, so
// two conditions that compare equal mean the same and can share a diagram.
struct Condition {
  using Test = bool (*)(std::span<const int> digits, Numbers numbers);
  using Step = Next (*)(Walk walk);

  Condition(Test test, Numbers numbers = {}) : test(test), numbers(numbers) {}
  Condition(Step step, Numbers numbers = {}) : step(step), numbers(numbers) {}

  Test test = nullptr;
  Step step = nullptr;
  Numbers numbers;
};

// Every way to fill a clue's cells, as the paths through a layered graph with one layer of edges
// for each cell. This one structure checks, prunes and grades all the rules.
class Diagram {
 public:
  // The diagram of `condition` over `length` cells with digits up to `size`, where the cells
  // whose index is in `distinct` hold different digits. Built once and kept for the whole run.
  static const Diagram& Of(const Condition& condition, int length, int size,
                           std::uint32_t distinct);

  // Removes the candidates of `cells` that lie on no path. Returns nothing when no path is left,
  // and otherwise the number of forks among the paths: a measure of how much a player has to
  // keep in mind, 0 when each cell can be settled on its own.
  std::optional<int> Narrow(const Cells& cells, Masks& candidates) const;

 private:
  struct Edge {
    std::uint32_t from;
    std::uint32_t to;
    Mask digits;
    std::uint16_t layer;
  };

  Diagram(const Condition& condition, int length, int size, std::uint32_t distinct);

  // Last layer first. Node 0 ends every path and the last node begins it.
  std::vector<Edge> edges_;
  std::uint32_t nodeCount_ = 1;
};

}  // namespace lanternfold::exact
