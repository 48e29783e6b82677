#include "signature/solver_signature.h"

#include <gtest/gtest.h>

namespace lanternfold {
namespace {

// What the solvers say about the shipped puzzles. A change that moves a hint or a grade moves this
// number: make sure that it should, put the new number here (`solver_bench signature
// assets/Puzzles` prints it) and say in the commit what moved and why.
constexpr std::uint64_t kShippedSignature = 10321875179572507118u;

TEST(SolverSignature, OfTheShippedPuzzlesIsPinned) {
  const SolverSignature signature = ComputeSolverSignature(LANTERNFOLD_SHIPPED_PUZZLES);
  EXPECT_EQ(signature.puzzles, 379);
  EXPECT_EQ(signature.unreadable, 0);
  EXPECT_EQ(signature.value, kShippedSignature);
}

}  // namespace
}  // namespace lanternfold
