#include "support/random.h"

#include <random>

namespace lanternfold {

// The SplitMix64 sequence.
std::uint64_t Random::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  // The bias of taking a 64-bit number modulo a 32-bit span is below one in four billion.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Random::Value() {
  constexpr int kFloatBits = 24;
  return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

Random& SharedRandom() {
  static Random shared(std::random_device{}());
  return shared;
}

}  // namespace lanternfold
