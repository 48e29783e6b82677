// One number made from seeded random play on shipped levels of every kind: each save written, each
// win, and the board after each undo and redo. A change of what play does moves it; a change of how
// the code does it must not.

#include "play/signature/seeded_play.h"

namespace lanternfold {
namespace {

// A change that moves this number changes play. Make sure that it should, put the new number here
// (the failure prints it; LANTERNFOLD_PLAY_TRACE=file writes the trace, to compare with the old
// build's) and say in the commit what moved and why.
constexpr std::uint64_t kPlaySignature = 5793690418394842476u;

using PlaySignatureTest = SeededPlayTest;

TEST_F(PlaySignatureTest, OfSeededPlayOnShippedLevelsIsPinned) {
  // Cages, sandwiches, arrows, thermometers, fog, a small board, fortress stamps, and a mixture.
  const Level levels[] = {{"killer", 2}, {"sandwich", 1},   {"arrow", 1}, {"thermo", 1},
                          {"fog", 0},    {"six_by_six", 2}, {"marks", 5}, {"medley", 0}};
  std::uint64_t seed = 1;
  for (const Level& level : levels) PlayLevel(level, seed++, 4);

  const Tally& tally = GetTally();
  RecordProperty("actions", tally.actions);
  EXPECT_EQ(Signature(), kPlaySignature)
      << "The play signature is now " << Signature() << "u, after " << tally.actions << " actions, "
      << tally.undos << " undos, " << tally.redos << " redos, " << tally.saves << " saves and "
      << tally.wins << " wins";
}

}  // namespace
}  // namespace lanternfold
