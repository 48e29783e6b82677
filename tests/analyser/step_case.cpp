/*
 * Runs each case as one check: it builds a position, works out the board that the listed removals
 * and placements should leave, applies the named technique, and compares the joined hints and each
 * cell's notes and digit with that result.
 */
#include "analyser/step_case.h"

#include <gtest/gtest.h>

#include "analyser/position.h"
#include "support/text.h"

namespace lanternfold::analyser {

using namespace solving;

namespace {

void ExpectStep(const StepCase& step) {
  Position position(step.grid, step.only, step.without);
  // Copied before the technique runs, so both boards start from the same notes and digits.
  Board expected = position.state.board;
  for (const auto& [cell, digits] : kit::Notes(step.removes)) expected.Remove(cell.Index(), digits);
  for (const auto& [cell, digit] : kit::Notes(step.places)) {
    expected.Place(cell.Index(), digit.Lowest());
  }

  EXPECT_EQ(RowNamed(step.technique).technique(position.state), !step.sentence.empty());

  EXPECT_EQ(Join(position.state.Hints(), "\n"), step.sentence);
  const Board& board = position.state.board;
  for (CellIndex cell : CellSet::All()) {
    EXPECT_EQ(board.Notes(cell), expected.Notes(cell)) << GetPositionsString(cell);
    EXPECT_EQ(board.Digit(cell), expected.Digit(cell)) << GetPositionsString(cell);
  }
}

}  // namespace

void ExpectSteps(std::initializer_list<StepCase> cases) {
  for (const StepCase& step : cases) {
    SCOPED_TRACE(Sentence(step.technique, " on ", step.grid.style, ": ", step.only));
    ExpectStep(step);
  }
}

}  // namespace lanternfold::analyser
