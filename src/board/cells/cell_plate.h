#pragma once

#include <span>
#include <vector>

#include "engine/draw/drawable.h"
#include "services/theme/theme.h"

namespace lanternfold {

// `color` as a cell shows it: toned towards the theme's cell background until digits and notes can
// be read on it, also where the translucent `coats` of lines lie over it. Most colours come back
// unchanged.
Color ReadableGround(Color color, const Theme& theme, std::span<const Color> coats = {});
// A translucent `color` laid over each of the opaque `grounds`, as the selection is over a cell's
// face: thinned until digits and notes read on each. An opaque colour is toned as above.
Color ReadableVeil(Color color, std::span<const Color> grounds, const Theme& theme,
                   std::span<const Color> coats = {});

// A square in its own colour, as the selection on a cell is, or else divided among one or more
// opaque parts like a pie, as the face of a cell is.
class CellPlate : public Drawable {
 public:
  const std::vector<Color>& Parts() const { return parts_; }
  void SetParts(std::vector<Color> parts) { Change(parts_, std::move(parts)); }

  // An inset plate leaves a border of the face in view. A rim sets it off from a like colour.
  void SetInset(bool isInset);
  bool IsInset() const { return isInset_; }
  void SetRim(Color rim) { Change(rim_, rim); }
  Color Rim() const { return rim_; }
  // The colours of the lines that are drawn over the plate, under its cell's digits.
  void SetCoats(std::vector<Color> coats) { Change(coats_, std::move(coats)); }
  // For a plate in one colour: what it lies on, which a translucent colour lets through.
  void SetGrounds(std::vector<Color> grounds) { Change(grounds_, std::move(grounds)); }

  // What the plate paints: its own colour, or each of its parts, made opaque.
  std::vector<Color> DrawnColors() const;

  void Draw(Painter& painter) const override;

 private:
  std::vector<Color> parts_;
  bool isInset_ = false;
  Color rim_ = kClear;
  std::vector<Color> coats_, grounds_;
};

// The template of the thin lines on a cell's top and left side. Its neighbours and the box lines
// close the other two.
void CellOutlinePrefab(SceneObject& root);

}  // namespace lanternfold
