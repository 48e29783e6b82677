#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace lanternfold {

// Random numbers that a seed repeats on every platform, which the standard distributions do not
// promise. Not for secrets.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  void Seed(std::uint64_t seed) { state_ = seed; }

  std::uint64_t Next();

  // From `low` up to but not including `high`; `low` when the range is empty.
  int Range(int low, int high);

  // From 0 up to but not including 1.
  float Value();

  // `items` must not be empty.
  template <class Items>
  const auto& Pick(const Items& items) {
    return items[Range(0, static_cast<int>(std::size(items)))];
  }

  template <class Items>
  void Shuffle(Items& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
      std::swap(items[last], items[Range(0, last + 1)]);
    }
  }

 private:
  std::uint64_t state_;
};

// The generator of the main thread. It starts from an unpredictable seed; seed it to repeat a run.
Random& SharedRandom();

}  // namespace lanternfold
