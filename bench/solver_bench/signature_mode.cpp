// The mode that sums up the solvers' behaviour in one number: signature.

#include <iostream>

#include "signature/solver_signature.h"
#include "solver_bench/mode.h"

namespace lanternfold::bench {
namespace {

const Mode kSignature("signature", "FOLDER", [](Arguments arguments) {
  if (arguments.size() != 1) return kExitUsage;
  const SolverSignature signature = ComputeSolverSignature(arguments[0]);
  std::cout << signature.value << '\n';
  std::cerr << signature.puzzles << " puzzles, " << signature.unreadable << " unreadable\n";
  return signature.unreadable == 0 ? 0 : 1;
});

}  // namespace
}  // namespace lanternfold::bench
