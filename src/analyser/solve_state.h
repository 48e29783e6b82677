#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analyser/eql_data.h"
#include "model/solver_grid/pe_puzzle_grid.h"
#include "solving/board.h"
#include "solving/sentences.h"
#include "solving/solution.h"

namespace lanternfold::analyser {

// Where the analyser reads the style differently from StyleRules. Stored grades depend on each of
// these differences.
struct Gates {
  Gates(const PE_PuzzleGrid& grid, const solving::StyleRules& style);

  bool thermo;         // By the style key alone, and never when slow.
  bool killerPruning;  // By the style key alone.
  bool negativeKropki;
  bool negativeXV;
};

enum class Sentences { Kept, Skipped };

// All that a technique works on during the solving of one puzzle. The solution stays private, so
// no technique can lean on it.
class SolveState {
 public:
  // `rules` must outlive the state.
  SolveState(const solving::RuleTables& rules, const PE_PuzzleGrid& grid, Sentences sentences);

  solving::Board board;
  const Gates gates;
  EQLData eqlData;

  // Places a deduced digit. Throws, naming `technique`, when it is not the solution's.
  void Place(CellIndex cell, int digit, std::string_view technique);
  // Throws when an open cell has lost its solution digit.
  void RequireSolutionKept() const;

  // Records the sentence of a step; the pieces are those of solving::Sentence.
  template <class... Pieces>
  void Say(const Pieces&... pieces) {
    if (sentences_ == Sentences::Kept) hints_.push_back(solving::Sentence(pieces...));
  }
  void LogLastSentence() const;
  // One sentence for each step so far, if they are kept.
  const std::vector<std::string>& Hints() const { return hints_; }

 private:
  solving::Solution solution_;
  Sentences sentences_;
  std::vector<std::string> hints_;
};

}  // namespace lanternfold::analyser
