#include "board/lines/line_view.h"

#include <algorithm>

#include "board/board_geometry.h"

namespace lanternfold {

void LineView::SetThickness(float thickness) {
  lineRenderer->SetWidth(isPreview ? thickness / kPreviewCellSize : thickness);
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

std::vector<const Line*> LineView::OtherLines(Names families) const {
  std::vector<const Line*> others;
  const auto add = [&](const std::vector<Line>& lines) {
    for (const Line& other : lines) {
      if (other != line_ && !other.positions.empty()) others.push_back(&other);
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
  if (points.size() > 1) points[0] = Lerp(points[1], points[0], kept);
}

void LineView::ShortenEnd(std::vector<Vec2>& points, float kept) {
  if (points.size() > 1) points.back() = Lerp(points[points.size() - 2], points.back(), kept);
}

}  // namespace lanternfold
