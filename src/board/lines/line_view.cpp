/*
 * Holds what the views of a line share: its geometry, its comparison with other lines, and its
 * link to the cells it crosses. A template calls AddRenderer first, since the other methods draw
 * through `lineRenderer`. A view then takes its line with Adopt, and the comparisons with other
 * lines read that stored copy. Start works from the points that the renderer holds by then and
 * tells each cell under a wide line about it.
 */
#include "board/lines/line_view.h"

#include <algorithm>
#include <cmath>

#include "board/board_geometry.h"
#include "board/cells/cell_object.h"
#include "board/ink_contrast.h"

namespace lanternfold {
namespace {

// Whether a stroke from `from` to `to` covers some of the square of the cell at `centre`: the
// segment meets the square grown by half the stroke's width.
bool Crosses(Vec2 from, Vec2 to, float halfWidth, Vec2 centre) {
  const float reach = 0.5f + halfWidth;
  // `enter` and `leave` bound the share of the segment that lies inside the grown square; each
  // axis narrows it. From (0,0) to (2,0) with a reach of 0.65 and a centre at (1,0), x leaves
  // 0.175 to 0.825, so the two meet.
  float enter = 0, leave = 1;
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    const float start = from.*axis, step = to.*axis - start;
    const float low = centre.*axis - reach, high = centre.*axis + reach;
    // With hardly any step along this axis the division below would blow up, so only the position
    // counts. A segment of no length passes through here on both axes.
    if (std::abs(step) < 1e-6f) {
      if (start < low || start > high) return false;
      continue;
    }
    const float first = (low - start) / step, second = (high - start) / step;
    // A negative step swaps `first` and `second`, hence the min and max.
    enter = std::max(enter, std::min(first, second));
    leave = std::min(leave, std::max(first, second));
    if (enter > leave) return false;
  }
  return true;
}

}  // namespace

void LineView::SetThickness(float thickness) {
  // Turns preview units into cells: 0.055 becomes 0.055 / 0.25 = 0.22.
  lineRenderer->SetWidth(isPreview ? thickness / kPreviewCellSize : thickness);
}

void LineView::Start() {
  SceneObject* const board = Object().Parent();
  const std::vector<Vec2>& points = lineRenderer->Points();
  if (isPreview || !board || points.empty() || lineRenderer->Width() < kNarrowestGroundLine) return;
  const Affine toBoard = Object().ToParent();
  const float halfWidth = lineRenderer->Width() / 2 * toBoard.xAxis.Length();
  for (SceneObject* child : board->Children()) {
    CellObject* const cell = child->Get<CellObject>();
    if (!cell) continue;
    const Vec2 centre = child->Position().XY();
    for (std::size_t i = 0; i < points.size(); ++i) {
      // The last point is paired with itself, so a line of a single point is still tested.
      const Vec2 to = toBoard.Map(points[std::min(i + 1, points.size() - 1)]);
      if (Crosses(toBoard.Map(points[i]), to, halfWidth, centre)) {
        cell->AddLineUnder(*lineRenderer);
        // One crossing is enough; going on would add the same line to the cell again.
        break;
      }
    }
  }
}

void LineView::AddRenderer(float width, MarkedLine::Ink ink) {
  lineRenderer = &Object().Add<MarkedLine>();
  lineRenderer->SetWidth(width);
  lineRenderer->SetInk(ink);
  lineRenderer->SetSortingOrder(BoardOrder::kLine);
}

std::vector<Vec2> LineView::Adopt(const Line& l) {
  line_ = l;
  std::vector<Vec2> centres;
  for (const GridPosition position : l.positions) centres.push_back(CellCentre(position));
  return centres;
}

// The pointers into `allLines` hold only until that vector changes.
std::vector<const Line*> LineView::OtherLines(Names families) const {
  std::vector<const Line*> others;
  const auto add = [&](const std::vector<Line>& lines) {
    for (const Line& other : lines) {
      // Lines with the same path are left out, and so is a duplicate of the view's own. Empty ones
      // are dropped so that callers can read a first or last cell.
      if (!other.HasSamePath(line_) && !other.positions.empty()) others.push_back(&other);
    }
  };
  if (puzzle) {
    for (const std::string_view family : families) add(puzzle->GetLines(family));
  } else {
    add(allLines);
  }
  return others;
}

bool LineView::SharesEndWith(Names families) const {
  return std::ranges::any_of(OtherLines(families), [&](const Line* other) {
    return other->GetEndingPosition() == line_.GetEndingPosition();
  });
}

bool LineView::IsViewFor(Names styles) const {
  if (!puzzle) return !allLines.empty();
  return std::ranges::any_of(styles,
                             [&](std::string_view key) { return puzzle->HasStyleConstraint(key); });
}

void LineView::ShortenStart(std::vector<Vec2>& points, float kept) {
  // Measured from the second point: with 0.8 kept, a segment from 0 to 1 starts at 0.2. A lone
  // point stays put.
  if (points.size() > 1) points[0] = Lerp(points[1], points[0], kept);
}

void LineView::ShortenEnd(std::vector<Vec2>& points, float kept) {
  if (points.size() > 1) points.back() = Lerp(points[points.size() - 2], points.back(), kept);
}

}  // namespace lanternfold
