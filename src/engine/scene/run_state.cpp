/*
 * Collects the reset calls of all RunState objects and runs them in the order registered.
 */
#include "engine/scene/run_state.h"

#include <vector>

namespace lanternfold {
namespace {

std::vector<std::function<void()>>& Resets() {
  // Made on first use, so static RunState objects in other files can register before main begins.
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

void RunState::ResetAll() {
  for (const auto& reset : Resets()) reset();
}

void RunState::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

}  // namespace lanternfold
