#pragma once

#include <vector>

#include "engine/draw/line_renderer.h"
#include "engine/scene/handle.h"

namespace lanternfold {

class CellObject;
struct Theme;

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
  // How thickly the colour is laid on.
  enum class Ink {
    AsGiven,
    Doubled,      // Two coats, without which a thin translucent line is easily missed.
    UnderDigits,  // Thinned as far as is needed to read digits and notes over it on a plain cell.
    DoubledUnderDigits,
  };

  const std::vector<LineMark>& Marks() const { return marks_; }
  void AddMark(const LineMark& mark);
  void SetInk(Ink ink) { Change(ink_, ink); }

  Rect Bounds() const override;
  bool IsVisible() const override;
  void Draw(Painter& painter) const override;
  // The colour as it is laid on.
  Color DrawnColor() const;
  // Whether the stroke, or a solid mark, covers this point of the line's own units.
  bool Covers(Vec2 point) const;

  // A cell whose texts lie over the line, and whose inks follow it: the cell is told when the
  // line's looks change, and when the line goes.
  void AddCellOver(CellObject& cell);

  void OnDestroy() override { TellCellsOver(); }

 protected:
  void OnLooksChanged() override { TellCellsOver(); }

 private:
  void TellCellsOver() const;

  // The last colour worked out, since cells ask for it at every step of their easing.
  struct Drawn {
    Color color;
    Ink ink = Ink::AsGiven;
    const Theme* theme = nullptr;
    Color result;
  };

  std::vector<LineMark> marks_;
  std::vector<Handle<CellObject>> cellsOver_;
  Ink ink_ = Ink::AsGiven;
  mutable Drawn drawn_;
};

}  // namespace lanternfold
