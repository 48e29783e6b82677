#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle/line.h"
#include "support/copy_on_write.h"
#include "support/ordered_map.h"

namespace lanternfold {

inline constexpr char kThermoFamily[] = "thermo";
inline constexpr char kArrowFamily[] = "arrow";
inline constexpr char kPillArrowFamily[] = "pill_arrow";

// A puzzle's lines by family, cheap to copy. It iterates as (family, lines) pairs: the three
// families above first, even when empty, then the others in the order they were added.
class LineFamilies {
 public:
  LineFamilies();

  // Empty for an unknown family.
  const std::vector<Line>& Get(std::string_view family) const;
  // The family's own list, created when missing.
  std::vector<Line>& Edit(std::string_view family);
  // The families that hold at least one line.
  std::vector<std::string> Names() const;

  auto begin() const { return families_->begin(); }
  auto end() const { return families_->end(); }

 private:
  CopyOnWrite<OrderedMap<std::string, std::vector<Line>>> families_;
};

}  // namespace lanternfold
