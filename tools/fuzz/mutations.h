#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fuzz/require.h"
#include "support/files.h"
#include "support/random.h"

namespace lanternfold::fuzz {

// The text with a few spans replaced by things that readers tend to trip over.
inline std::string Mutate(std::string text, Random& random) {
  static constexpr std::string_view kPieces[] = {
      "",   ":",   ",",    ";",   "\n",   "\r",         "-",           "=",           "0",      "7",
      "10", "nan", "1e39", "../", "\xFF", "2147483647", "-2147483648", "99999999999", {"\0", 1}};
  for (int edits = random.Range(1, 4); edits > 0; --edits) {
    const int at = random.Range(0, static_cast<int>(text.size()));
    text.replace(at, random.Range(0, 4), random.Pick(kPieces));
  }
  return text;
}

// The seeds of a fuzzer, each followed by `count` mutations that are the same on every run.
inline std::vector<std::string> MutatedSeeds(const std::string& fuzzer, int count) {
  const std::string folder = FUZZ_SEEDS "/" + fuzzer + "/";
  Random random(1);
  std::vector<std::string> texts;
  for (const std::string& name : ListFiles(folder)) {
    const std::string seed = ReadWholeFile(folder + name).value();
    texts.push_back(seed);
    for (int i = 0; i < count; ++i) texts.push_back(Mutate(seed, random));
  }
  Require(!texts.empty(), "a fuzzer has seeds");
  return texts;
}

}  // namespace lanternfold::fuzz
