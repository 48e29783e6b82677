#pragma once

#include <vector>

#include "engine/draw/line_renderer.h"

namespace lanternfold {

// A bulb, ring or head that belongs to a line.
struct LineMark {
  enum class Shape { Bulb, DiamondBulb, Ring, Diamond, Head };

  Shape shape = Shape::Bulb;
  Vec2 centre;      // A head's tip.
  Vec2 size;        // A ring in an oblong box is a pill.
  float angle = 0;  // Where a head points, or where the line leaves a diamond.

  friend bool operator==(const LineMark&, const LineMark&) = default;
};

// A line and its marks, painted in one stroke so that a translucent colour does not darken where
// they meet.
class MarkedLine : public LineRenderer {
 public:
  const std::vector<LineMark>& Marks() const { return marks_; }
  void AddMark(const LineMark& mark);
  // Above 1, lays a translucent colour on more thickly: a thin line needs that to be seen.
  void SetCoats(float coats) { Change(coats_, coats); }

  Rect Bounds() const override;
  bool IsVisible() const override;
  void Draw(Painter& painter) const override;

 private:
  std::vector<LineMark> marks_;
  float coats_ = 1;
};

}  // namespace lanternfold
