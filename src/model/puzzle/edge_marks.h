#pragma once

#include <optional>
#include <string_view>

#include "model/puzzle/grid_position.h"
#include "support/copy_on_write.h"
#include "support/ordered_map.h"

namespace lanternfold {

// A mark between two cells.
enum class EdgeType {
  KropkiWhiteDot,
  KropkiBlackDot,
  KropkiEmpty,  // No mark, even where the solution would give one.
  XEdge,
  VEdge,
  ParityKropkiWhiteDiamond,
  ParityKropkiBlackDiamond,
  RatioDot,
  DifferenceDot,
  SumDot,
  QuestionEdge,
};

// The names of the puzzle text, such as "whiteDot". An unknown name is KropkiEmpty.
std::string_view EdgeTypeName(EdgeType type);
EdgeType EdgeTypeFromName(std::string_view name);

// The marks a puzzle sets explicitly, cheap to copy. Each is held in both directions; it iterates
// as (cell, map from the other cell to the mark) pairs in the order of insertion.
class EdgeMarks {
 public:
  std::optional<EdgeType> Find(GridPosition from, GridPosition to) const;
  void Set(GridPosition a, GridPosition b, EdgeType type);
  // The two cells keep their places in the order.
  void Remove(GridPosition a, GridPosition b);
  void clear() { marks_ = {}; }

  auto begin() const { return marks_->begin(); }
  auto end() const { return marks_->end(); }

 private:
  CopyOnWrite<OrderedMap<GridPosition, OrderedMap<GridPosition, EdgeType>>> marks_;
};

}  // namespace lanternfold
