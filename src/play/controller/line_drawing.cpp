/*
 * Turns a drag over cells or corners into drawn lines, or rubs out segments already there.
 * DrawLine collects a path of points and shows it as a preview; SaveLine then cuts the path into
 * two-point segments, adds them to the play state's list or removes them from it, and resets the
 * path, the preview and the colliders. A drag needs that final call, since the colliders stay
 * small and the preview stays up until then.
 */
#include "play/controller/line_drawing.h"

#include <algorithm>
#include <string>

#include "board/lines/line_object.h"
#include "engine/scene/scene.h"
#include "support/lists.h"
#include "support/numbers.h"

namespace lanternfold {
namespace {

constexpr std::string_view kTypePrefix = "drawnLine:";
// Smaller targets let a diagonal drag pass between two cells.
constexpr float kColliderWhileDrawing = 0.75f;
constexpr float kPreviewThickness = 0.3f;
constexpr float kPreviewAlpha = 0.4f;
constexpr Color kErasingColor{0.4f, 0, 0, kPreviewAlpha};

bool IsCornerOfAny(GridPosition corner, const std::vector<GridPosition>& cells) {
  return std::ranges::any_of(cells, [&](GridPosition cell) {
    // A cell at row 3, column 4 has its corners at rows 3 and 4 and columns 4 and 5, so both
    // offsets must be 0 or 1.
    const GridPosition offset = corner.SubPosition(cell);
    return (offset.row == 0 || offset.row == 1) && (offset.column == 0 || offset.column == 1);
  });
}

bool LiesOn(const Line& line, const std::vector<GridPosition>& cells) {
  // An edge line must have all its points on corners of the cells, though not of one and the same
  // cell; a centre line counts as soon as one point is among them.
  if (line.onEdge) {
    return std::ranges::all_of(line.positions,
                               [&](GridPosition point) { return IsCornerOfAny(point, cells); });
  }
  return std::ranges::any_of(line.positions,
                             [&](GridPosition point) { return ListContains(cells, point); });
}

}  // namespace

Line MakeDrawnLine(std::vector<GridPosition> points, int colorNumber, bool onEdge) {
  Line line(std::move(points), std::string(kTypePrefix) + std::to_string(colorNumber));
  line.onEdge = onEdge;
  return line;
}

int DrawnLineColorNumber(const Line& line) {
  // The line must be one named by MakeDrawnLine: "drawnLine:3" gives 3.
  return ParseInt(line.lineType.substr(kTypePrefix.size())).value();
}

void LineDrawing::DrawLine(GridPosition point) {
  if (linePositions_.empty()) {
    SetCellColliders(kColliderWhileDrawing);
  } else if (!point.IsKingMove(linePositions_.back())) {
    return;
  }
  // After points A, B and C, moving back to B drops C instead of adding B again.
  const bool stepsBack = linePositions_.size() >= 2 && point == linePositions_.rbegin()[1];
  stepsBack ? linePositions_.pop_back() : linePositions_.push_back(point);
  ShowPreview();
}

bool LineDrawing::SaveLine() {
  if (linePositions_.empty()) return false;
  // Decided once, before the loop, because removing the first segment can change the answer.
  const bool erasing = IsDrawnLineEraser();
  const std::size_t countBefore = Lines().size();
  for (std::size_t next = 1; next < linePositions_.size(); ++next) {
    const GridPosition from = linePositions_[next - 1], to = linePositions_[next];
    const std::optional<std::size_t> segment = FindSegment(from, to);
    // When drawing, a segment that already exists is left as it is, even if its colour differs
    // from the chosen one.
    if (!segment) {
      if (!erasing) InitializeDrawnLine(LineThrough({from, to}));
    } else if (erasing) {
      RemoveAt(*segment);
    }
  }
  DrawLines();
  linePositions_.clear();
  RemovePreview();
  SetCellColliders(1);
  // One drag either adds or removes, never both, so comparing the counts is enough to tell that
  // something changed.
  return Lines().size() != countBefore;
}

bool LineDrawing::IsDrawnLineEraser() const {
  return linePositions_.size() >= 2 && FindSegment(linePositions_[0], linePositions_[1]);
}

bool RemoveLinesOn(std::vector<Line>& lines, const std::vector<GridPosition>& cells) {
  return std::erase_if(lines, [&](const Line& line) { return LiesOn(line, cells); }) > 0;
}

void LineDrawing::InitializeDrawnLine(Line line) {
  line.index = lineIndex_++;
  Keep(std::move(line));
  DrawLines();
}

// Only lines of the kind being drawn count.
std::optional<std::size_t> LineDrawing::FindSegment(GridPosition from, GridPosition to) const {
  const std::vector<Line>& lines = Lines();
  for (std::size_t place = 0; place < lines.size(); ++place) {
    const Line& line = lines[place];
    // A centre line has onEdge false while lineCenter is true, so unequal flags mean the same
    // kind.
    if (line.onEdge != ContextOptions::lineCenter && line.ContainsPosition(from) &&
        line.ContainsPosition(to)) {
      return place;
    }
  }
  return std::nullopt;
}

void LineDrawing::RemoveAt(std::size_t place) {
  Lines().erase(Lines().begin() + static_cast<std::ptrdiff_t>(place));
}

void LineDrawing::DrawLines() const { board_.drawnLinesManager->Draw(Lines()); }

Line LineDrawing::LineThrough(std::vector<GridPosition> points) const {
  return MakeDrawnLine(std::move(points), tools_.lineHighlighterIndex, !ContextOptions::lineCenter);
}

void LineDrawing::Keep(Line line) {
  line.SetGrid(board_.puzzle);
  Lines().push_back(std::move(line));
}

void LineDrawing::ShowPreview() {
  RemovePreview();
  tempLine_ = &board_.drawnLinesManager->MakeView(LineThrough(linePositions_));
  tempLine_->SetThickness(kPreviewThickness);
  tempLine_->SetColor(IsDrawnLineEraser() ? kErasingColor
                                          : tempLine_->GetColor().WithAlpha(kPreviewAlpha));
}

void LineDrawing::RemovePreview() {
  if (tempLine_) tempLine_->Object().Destroy();
  // Lets the next call see that there is no preview left to destroy.
  tempLine_ = nullptr;
}

void LineDrawing::SetCellColliders(float side) const {
  for (CellObject* cell : board_.cells) cell->SetColliderSize(side);
}

}  // namespace lanternfold
