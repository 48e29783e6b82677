/*
 * Holds the board to the known solution while techniques work on it. A digit that differs, or an
 * open cell that has lost its solution digit, raises an exception, which Solve turns into a
 * contradiction.
 */
#include "analyser/solve_state.h"

#include <stdexcept>

#include "support/debug_log.h"
#include "support/text.h"

namespace lanternfold::analyser {

using namespace solving;

// The two negative gates need the constraint and also a style that shows all such marks, since a
// missing mark says nothing unless every mark is drawn.
Gates::Gates(const PE_PuzzleGrid& grid, const StyleRules& style)
    : thermo(ContainsText(grid.style, "thermo") && !style.slowThermo),
      killerPruning(ContainsText(grid.style, "killer")),
      negativeKropki(style.allDotsShown && grid.HasStyleConstraint("negative_kropki")),
      negativeXV(style.allXVShown && grid.HasStyleConstraint("negative_xv")) {}

SolveState::SolveState(const RuleTables& rules, const PE_PuzzleGrid& grid, Sentences sentences)
    : board(rules, grid),
      gates(grid, rules.Style()),
      eqlData(grid),
      solution_(grid),
      sentences_(sentences) {}

void SolveState::Place(CellIndex cell, int digit, std::string_view technique) {
  // Compared before the board changes, so a wrong digit is never placed.
  if (digit != solution_.DigitAt(cell)) {
    throw std::runtime_error(
        Sentence(technique, ": wrong value found at ", kAllPositions[cell].ToString()));
  }
  board.Place(cell, digit);
}

void SolveState::RequireSolutionKept() const {
  if (!solution_.AgreesWith(board)) throw std::runtime_error("a cell has lost its solution digit");
}

void SolveState::LogLastSentence() const {
  if (!hints_.empty()) DebugLog(hints_.back());
}

}  // namespace lanternfold::analyser
