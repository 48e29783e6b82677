#include "board/lines/arrow_line_object.h"

#include <algorithm>

#include "board/board_geometry.h"
#include "board/lines/line_colors.h"
#include "support/debug_log.h"

namespace lanternfold {
namespace {

constexpr float kWidth = 0.05f;
constexpr float kPreviewWidth = 0.025f;
constexpr Vec2 kRingSize{0.8f, 0.8f};
constexpr Vec2 kHeadSize{0.19f, 0.36f};

// An arrow with a colour of its own is drawn bolder.
constexpr float kBoldWidth = 0.09f;
constexpr float kBoldHeadScale = 1.75f;

bool IsDiagonal(Vec2 step) { return step.x != 0 && step.y != 0; }

Vec2 LastStep(const std::vector<Vec2>& points) { return points.back() - points[points.size() - 2]; }

}  // namespace

void ArrowLineObject::Initialize(const Line& l) {
  if (IsDebugLogOn() && l.Grid()) DebugLog("cell size: ", l.Grid()->GetGridSize());
  const std::vector<Vec2> shaft = Shaft(Adopt(l));
  const std::optional<Color> ownColor = OverrideColor(l.lineType);
  const bool isBold = ownColor && !isPreview;
  lineRenderer->SetPoints(shaft);
  if (isPreview) SetThickness(kPreviewWidth);
  if (isBold) SetThickness(kBoldWidth);
  SetColor(ownColor.value_or(OverlayColor()));

  if (!l.positions.empty() && IsViewFor({"thermometer", "arrow"})) lineRenderer->AddMark(Bulb());
  if (shaft.size() > 1) {
    const float angle = AngleOf(LastStep(shaft));
    DebugLog("arrow from ", l.GetStartingPosition(), " points at ", angle);
    lineRenderer->AddMark(
        {LineMark::Shape::Head, shaft.back(), kHeadSize * (isBold ? kBoldHeadScale : 1), angle});
  }
}

int ArrowLineObject::BulbLength() const {
  return std::min(isPillArrow ? pillSize : 1, GetLine().GetLength());
}

// From the rim of the bulb's last cell to a little short of the middle of the arrow's last cell.
// The end is pulled back first, so that on an arrow of two cells the start moves along the
// shortened segment.
std::vector<Vec2> ArrowLineObject::Shaft(std::vector<Vec2> centres) const {
  if (centres.empty()) return {};
  centres.erase(centres.begin(), centres.begin() + BulbLength() - 1);
  if (centres.size() < 2) return {};

  const bool leavesDiagonally = IsDiagonal(centres[1] - centres[0]);
  const float pull =
      isPillArrow ? (leavesDiagonally ? 0.28f : 0.4f) : (leavesDiagonally ? 0.31f : 0.42f);
  if (!isPreview) ShortenEnd(centres, LastStep(centres).Length() > 1.05f ? 0.82f : 0.75f);
  centres.front() = Lerp(centres[0], centres[1], pull);
  return centres;
}

LineMark ArrowLineObject::Bulb() const {
  const std::vector<GridPosition>& cells = GetLine().positions;
  const float stretch = static_cast<float>(BulbLength() - 1);
  const bool liesFlat = BulbLength() > 1 && cells[0].row == cells[1].row;
  return {LineMark::Shape::Ring, Midpoint(cells.front(), cells[BulbLength() - 1]),
          kRingSize + (liesFlat ? Vec2{stretch, 0} : Vec2{0, stretch})};
}

void ArrowLineObject::OnThemeChanged(const Theme&) {
  SetColor(OverrideColor(GetLine().lineType).value_or(OverlayColor()));
}

void ArrowLineObjectPrefab(SceneObject& root) {
  root.SetName("Arrow");
  root.Add<ArrowLineObject>().AddRenderer(kWidth, MarkedLine::Ink::Doubled);
}

}  // namespace lanternfold
