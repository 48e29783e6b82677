#pragma once

#include <optional>
#include <vector>

#include "exact/logic/patterns.h"

namespace lanternfold::exact {

// The techniques that use a variant's clues, one clue at a time. It remembers which clues have
// nothing to say until their cells change.
class ClueReader {
 public:
  // Both are watched, not copied.
  ClueReader(const Notes& notes, const CellSet& clear);

  void OnChanged(const CellSet& cells);

  std::optional<Step> FindClueStep(int hardest);
  std::optional<Step> FindRequiredDigit(int hardest);
  std::optional<Step> FindLookAhead() const;

 private:
  struct Reading {
    const Constraint* constraint;
    CellSet scope;
    bool isStale = true;
    int difficulty = 0;
    bool narrows = false;
    bool mayRequireDigit = false;
  };

  bool IsVisible(const Reading& reading) const;
  // Whether the clue can be seen and is no harder to think through than `hardest`.
  bool IsReadable(Reading& reading, int hardest) const;
  std::optional<Step> Refute(int cell, int digit) const;

  const Notes& notes_;
  const CellSet& clear_;
  std::vector<Reading> readings_;
};

}  // namespace lanternfold::exact
