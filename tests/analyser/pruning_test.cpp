/*
 * Checks which notes are struck out before any technique runs, for each rule a style can switch
 * on. Each case builds an unpruned position, prunes it once and compares the notes of a few chosen
 * cells.
 */
#include "analyser/pruning.h"

#include <gtest/gtest.h>

#include "analyser/position.h"

namespace lanternfold::analyser {
namespace {

using Puzzle = kit::PuzzleBuilder;

TEST(AnalyserPruning, AppliesTheRulesThatTheStyleSwitchesOn) {
  const auto thermo = [](const char* style) { return Puzzle(style).Line("thermo", "r1c1234"); };
  const struct {
    PE_PuzzleGrid grid;
    // Lists the exact notes expected afterwards; cells that are not named are not checked.
    const char* notes;
  } kCases[] = {
      {thermo("thermometer"), "r1c1=123456 r1c4=456789"},
      // A known digit leaves no room for the cells in between.
      {thermo("thermometer").Known("r1c4=5"), "r1c1=1234 r1c3=34"},
      {thermo("nc_thermometer").Known("r1c2=3"), "r1c1=1 r1c3=5678 r1c4=456789"},
      {thermo("slow_thermo"), "r1c14=123456789"},
      {thermo("classic").Variant("thermo"), "r1c14=123456789"},
      {Puzzle("queen_chess").Known("r1c1=9 r1c9=8"), "r5c5=12345678"},
      // The arrow is pruned before the cage, and only once.
      {Puzzle("arrow_killer").Line("arrow", "r2c1 r1c12").Cage("r1c12"), "r1c12=12 r2c1=23456789"},
      {Puzzle("killer").HiddenCage("r1c12"), "r1c12=123456789"},
      {Puzzle("classic").Variant("killer").Cage("r1c12"), "r1c12=123456789"},
      {Puzzle("kropki").Known("r5c1=5"), "r6c1=123789 r5c2=46"},
      {Puzzle("kropki").Variant("partial_kropki").Known("r5c1=5"), "r6c1=12346789"},
      {Puzzle("xv").Known("r1c4=4"), "r2c4=235789"},
      {Puzzle("xv").Known("r1c4=4").Edge("r12c4", EdgeType::SumDot), "r2c4=12356789"},
  };
  // Four rising cells leave at most 9-3=6 for the first and at least 4 for the last. A known 4 in
  // the xv grid costs r2c4 the digits 4, 1 (sum 5) and 6 (sum 10), but a sum dot on the edge
  // spares 1 and 6.
  for (const auto& [grid, notes] : kCases) {
    Position position(grid);
    RemoveImpossibleNotes(position.state.board, position.state.gates);
    for (const auto& [cell, digits] : kit::Notes(notes)) {
      EXPECT_EQ(position.state.board.Notes(cell.Index()), digits) << grid.style << " at " << cell;
    }
  }
}

}  // namespace
}  // namespace lanternfold::analyser
