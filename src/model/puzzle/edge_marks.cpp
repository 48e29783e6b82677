/*
 * Converts edge types to and from their text names and keeps the marks between cells. A mark is
 * stored under both orders of its pair, so a lookup may start from either cell; Set and Remove
 * therefore always change both entries together.
 */
#include "model/puzzle/edge_marks.h"

#include <algorithm>
#include <array>

namespace lanternfold {
namespace {

// In the order of EdgeType.
constexpr std::array<std::string_view, 11> kEdgeNames = {
    "whiteDot",     "blackDot", "empty",         "xEdge",  "vEdge",       "whiteDiamond",
    "blackDiamond", "ratioDot", "differenceDot", "sumDot", "questionEdge"};

}  // namespace

// A value outside the table throws std::out_of_range.
std::string_view EdgeTypeName(EdgeType type) { return kEdgeNames.at(static_cast<size_t>(type)); }

EdgeType EdgeTypeFromName(std::string_view name) {
  const auto found = std::ranges::find(kEdgeNames, name);
  return found == kEdgeNames.end() ? EdgeType::KropkiEmpty
                                   : static_cast<EdgeType>(found - kEdgeNames.begin());
}

std::optional<EdgeType> EdgeMarks::Find(GridPosition from, GridPosition to) const {
  const auto* marks = marks_->Find(from);
  const EdgeType* type = marks ? marks->Find(to) : nullptr;
  return type ? std::optional(*type) : std::nullopt;
}

void EdgeMarks::Set(GridPosition a, GridPosition b, EdgeType type) {
  auto& marks = marks_.Edit();
  marks[a][b] = type;
  marks[b][a] = type;
}

void EdgeMarks::Remove(GridPosition a, GridPosition b) {
  // Without this check, removing an absent mark would still call Edit, and indexing could add
  // empty entries for cells that never had a mark.
  if (!Find(a, b)) return;
  auto& marks = marks_.Edit();
  marks[a].erase(b);
  marks[b].erase(a);
}

}  // namespace lanternfold
