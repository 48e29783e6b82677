/*
 * Draws a thin line whose ends stop near the rim of their marks instead of running to the cell
 * centres. Initialize takes width and colour from the line's type, places the marks while the
 * points are still unpulled, and then draws the ends in.
 */
#include "board/lines/between_line_object.h"

#include "board/board_geometry.h"
#include "board/lines/line_colors.h"

namespace lanternfold {
namespace {

constexpr float kWidth = 0.05f;
constexpr float kPreviewWidth = 0.035f;
constexpr Vec2 kMarkSize{0.87f, 0.87f};
constexpr float kBridgeMarkScale = 0.8f;

// The first that is a part of the line's type gives the colour.
constexpr NamedColor kKindColors[] = {
    {"german_whispers", kGermanWhisperColor},
    {"renban", kRenbanColor},
    {"entropic", kEntropicColor},
    {"parity_bridge", Color::Bytes(219, 124, 123, 0.5f)},
    {"lockout", Color::Bytes(128, 128, 255, 0.5f)},
};

Color ColorOf(const Line& line) {
  for (const NamedColor& kind : kKindColors) {
    if (line.HasLineType(kind.name)) return kind.color;
  }
  return OverlayColor(0.4f);
}

// Applies to board and preview widths alike: a bridge is 0.1 wide on the board and 0.07 in a
// preview. The bridge is tested first, so "thin" doesn't narrow it.
float WidthFactorOf(const Line& line) {
  if (line.HasLineType("parity_bridge")) return 2;
  return line.HasLineType("thin") ? 0.5f : 1;
}

}  // namespace

void BetweenLineObject::Initialize(const Line& l) {
  std::vector<Vec2> points = Adopt(l);
  SetThickness(WidthFactorOf(l) * (isPreview ? kPreviewWidth : kWidth));
  SetColor(ColorOf(l));
  // A bridge is as wide as the lines that digits stand on.
  if (IsBridge() && !isPreview) lineRenderer->SetInk(MarkedLine::Ink::DoubledUnderDigits);
  // An empty list must stop here, since size() - 1 would wrap round to a huge index.
  if (points.empty()) return;
  if (!isPreview && SharesEndWith({"default"})) ShortenEnd(points, kKeptOfSharedEnd);

  // A line of one cell is its own neighbour.
  const std::size_t last = points.size() - 1, second = std::min<std::size_t>(1, last);
  // With three cells, last is 2 and both neighbours are 1; with one cell all the indices are 0.
  const std::size_t beforeLast = last - second;
  if (IsViewFor({"between_lines", "parity_bridge", "lockout_lines"})) {
    AddEndMark(points[0], points[second]);
    AddEndMark(points[last], points[beforeLast]);
  }
  // The share comes from the grid positions and is applied to the points, so both lists must match
  // index for index.
  const auto pulled = [&](std::size_t end, std::size_t next) {
    return Lerp(points[end], points[next], PullOfEnd(l.positions[end], l.positions[next]));
  };
  // Both ends are worked out before either is stored, because on a line of two cells each is the
  // other's neighbour. On a straight step from 0 to 1 they land at 0.46 and 0.54.
  const Vec2 start = pulled(0, second), end = pulled(last, beforeLast);
  points.front() = start;
  points.back() = end;
  lineRenderer->SetPoints(std::move(points));
}

bool BetweenLineObject::IsBridge() const { return GetLine().lineType == "parity_bridge"; }

// `next` serves only to turn the mark along the line.
void BetweenLineObject::AddEndMark(Vec2 centre, Vec2 next) {
  const Vec2 size = kMarkSize * (IsBridge() ? kBridgeMarkScale : 1);
  const bool isLockout = GetLine().HasLineType("lockout");
  lineRenderer->AddMark({isLockout ? LineMark::Shape::Diamond : LineMark::Shape::Ring, centre, size,
                         AngleOf(next - centre)});
}

// The share of an end's segment that lies inside its mark.
float BetweenLineObject::PullOfEnd(GridPosition end, GridPosition next) const {
  // A diagonal step is about 1.41 times as long, so its share is smaller: 0.32 of it is 0.45 of a
  // cell, close to the straight 0.46.
  if (end.IsAligned(next)) return IsBridge() ? 0.4f : 0.46f;
  return IsBridge() ? 0.29f : 0.32f;
}

void BetweenLineObjectPrefab(SceneObject& root) {
  root.SetName("BetweenLine");
  root.Add<BetweenLineObject>().AddRenderer(kWidth, MarkedLine::Ink::Doubled);
}

}  // namespace lanternfold
