/*
 * Draws a thick line that may carry a bulb on its first cell. The template adds the renderer,
 * Initialize then adopts the line, sets its width, adds the bulb and hands over the points, and
 * Repaint picks the colour. A change of theme only repaints; the layout stays as it was.
 */
#include "board/lines/thermo_line_object.h"

#include <algorithm>

#include "board/lines/line_colors.h"
#include "support/text.h"

namespace lanternfold {
namespace {

constexpr float kWidth = 0.3f;
constexpr float kFogWidth = 0.2f;  // Keeps a diagonal step from peeping far out of the fog.
constexpr float kPreviewWidth = 0.055f;
constexpr Vec2 kBulbSize{0.78f, 0.78f};
constexpr Vec2 kDiamondSize{0.9f, 0.9f};
constexpr Color kIndexColor = Color::Bytes(145, 231, 220, 0.75f);

}  // namespace

Color ThermoLineObject::GetColor(std::string_view lineType) {
  // An override comes first, then the index colour, then the overlay colour.
  return OverrideColor(lineType).value_or(ColorNameOf(lineType) == "index" ? kIndexColor
                                                                           : OverlayColor());
}

void ThermoLineObject::Initialize(const Line& l) {
  // Comes first, because SharesEndWith and HasBulb below compare against the adopted line.
  std::vector<Vec2> points = Adopt(l);
  if (!isPreview && SharesEndWith({"default", "renban_thermo"})) {
    ShortenEnd(points, kKeptOfSharedEnd);
  }
  if (isPreview) SetThickness(kPreviewWidth);
  if (puzzle && puzzle->HasStyleConstraint("fog")) SetThickness(kFogWidth);
  if (HasBulb()) {
    // HasBulb is false for a line without cells, so `points[0]` exists here. The mark has to be
    // added before the points are moved away below.
    lineRenderer->AddMark(l.HasLineType("index")
                              ? LineMark{LineMark::Shape::DiamondBulb, points[0], kDiamondSize}
                              : LineMark{LineMark::Shape::Bulb, points[0], kBulbSize});
  }
  lineRenderer->SetPoints(std::move(points));
  Repaint();
}

// A thermometer that branches off another one has no bulb of its own.
bool ThermoLineObject::HasBulb() const {
  const bool isForThermometers =
      IsViewFor({"thermo", "index_lines"}) || (puzzle && ContainsText(puzzle->info.style, "arrow"));
  if (GetLine().positions.empty() || !isForThermometers) return false;
  return std::ranges::none_of(
      OtherLines({"default", "thermo", "renban_thermo", "index"}), [&](const Line* other) {
        // The search skips the other line's first cell, so two lines that start in the same cell
        // both keep their bulbs. A line that starts on the second or a later cell of another loses
        // its own. OtherLines gives no empty lines, which `begin() + 1` relies on.
        return std::find(other->positions.begin() + 1, other->positions.end(),
                         GetLine().GetStartingPosition()) != other->positions.end();
      });
}

void ThermoLineObject::OnThemeChanged(const Theme&) { Repaint(); }

void ThermoLineObject::Repaint() {
  // The renban flag outranks the line's type, so it has to be set before Initialize paints.
  SetColor(isRenban_ ? kRenbanColor : GetLine().HasLineType("index") ? kIndexColor : GetColor());
}

void ThermoLineObjectPrefab(SceneObject& root) {
  root.SetName("Thermometer");
  root.Add<ThermoLineObject>().AddRenderer(kWidth, MarkedLine::Ink::UnderDigits);
}

}  // namespace lanternfold
