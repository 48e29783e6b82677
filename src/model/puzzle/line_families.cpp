/*
 * Keeps lines by family name in a copy-on-write map that starts with three empty families, which
 * fixes their place at the front.
 */
#include "model/puzzle/line_families.h"

namespace lanternfold {

LineFamilies::LineFamilies() {
  // Built once, on first use, as the starting value of every new object.
  static const decltype(families_) kStandardFamilies(
      {{kThermoFamily, {}}, {kArrowFamily, {}}, {kPillArrowFamily, {}}});
  families_ = kStandardFamilies;
}

const std::vector<Line>& LineFamilies::Get(std::string_view family) const {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<Line> kNoLines;
  const std::vector<Line>* lines = families_->Find(family);
  return lines ? *lines : kNoLines;
}

std::vector<Line>& LineFamilies::Edit(std::string_view family) {
  return families_.Edit()[std::string(family)];
}

std::vector<std::string> LineFamilies::Names() const {
  std::vector<std::string> names;
  for (const auto& [family, lines] : *families_) {
    // Skips families that are present but empty, such as unused standard ones.
    if (!lines.empty()) names.push_back(family);
  }
  return names;
}

}  // namespace lanternfold
