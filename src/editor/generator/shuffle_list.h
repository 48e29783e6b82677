/*
 * Mixes a list in place by repeated random swaps, drawn from the caller's generator.
 */
#pragma once

#include <utility>

#include "support/random.h"

namespace lanternfold::generator {

inline constexpr int kNumShuffles = 100;

// Swaps two items drawn at random, `numShuffles` times.
template <class List>
void ShuffleList(List& list, Random& random, int numShuffles = kNumShuffles) {
  const int count = static_cast<int>(list.size());
  // A list this short has nothing to swap, and leaving here draws no random numbers.
  if (count <= 1) return;
  for (int i = 0; i < numShuffles; ++i) {
    const int first = random.Range(0, count);
    const int second = random.Range(0, count);
    std::swap(list[first], list[second]);
  }
}

}  // namespace lanternfold::generator
