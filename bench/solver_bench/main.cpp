// Measures the solvers: solver_bench MODE ARGUMENT...

#include <iostream>
#include <string>
#include <vector>

#include "solver_bench/mode.h"

int main(int argc, char** argv) {
  using namespace lanternfold::bench;
  const std::vector<std::string> words(argv + 1, argv + argc);

  // Stays at this value when the mode is missing or unknown, so both cases print the usage, just
  // as when a mode itself rejects its arguments.
  int status = kExitUsage;
  for (const Mode& mode : Mode::All()) {
    if (!words.empty() && words[0] == mode.name) status = mode.run(Arguments(words).subspan(1));
  }
  if (status == kExitUsage) {
    for (const Mode& mode : Mode::All()) {
      std::cerr << "usage: solver_bench " << mode.name << ' ' << mode.usage << '\n';
    }
  }
  return status;
}
