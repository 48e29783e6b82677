/*
 * Works out and paints the piece of a cage's dashed outline that falls in one cell, with the
 * cage's number in its first cell. CageObjPrefab makes the piece and its text, and the creator
 * then fills in the cage, the position and the source of the number. On start, InitializeSprites
 * classifies the four quarters, sets the text and measures the area it needs. Draw uses these
 * stored results, so the fields must be set before the start.
 */
#include "board/cells/cell_cage_object.h"

#include "board/board_art.h"
#include "board/board_geometry.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

using Quarter = CellCageObject::Quarter;

// From the cell to its diagonal neighbour at each quarter.
constexpr std::array<GridPosition, 4> kQuarterSteps{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

// All lengths are measured from the middle of the cell. Five dashes reach its edge, evenly spaced,
// so that the pieces of neighbouring cells join up.
constexpr float kOutline = 0.415f;
constexpr float kLineWidth = 0.016f;
constexpr float kDashPeriod = 0.1f;
constexpr float kDashGap = 0.036f;
constexpr int kDashesToEdge = 5;
constexpr int kDashesToCorner = 4;

constexpr Rect kSumBox{{-0.435f, 0.22f}, {0.36f, 0.47f}};
constexpr float kSumSize = 0.2f;
constexpr float kSumClearance = 0.02f;

// Calls `draw(middle, length)` for the dashes of one leg of a quarter's outline.
template <class Draw>
void ForEachDash(Quarter quarter, Draw draw) {
  const bool endsInCorner = quarter == Quarter::CornerIn || quarter == Quarter::SumCorner;
  const int first = quarter == Quarter::CornerOut ? kDashesToCorner : 0;
  const int end = endsInCorner ? kDashesToCorner : kDashesToEdge;
  for (int dash = first; dash < end; ++dash) {
    float from = kDashPeriod * static_cast<float>(dash) + kDashGap / 2;
    float to = from + kDashPeriod - kDashGap;
    // An inner bend has one dash per leg, from 0.407 to 0.482, so both legs start at the bend and
    // run to the cell's edge.
    if (quarter == Quarter::CornerOut) from = kOutline - kLineWidth / 2;
    // The fourth dash is stretched from 0.382 to 0.423, the outer side of the other leg, so the
    // corner closes without a notch.
    if (endsInCorner && dash + 1 == end) to = kOutline + kLineWidth / 2;
    draw((from + to) / 2, to - from);
  }
}

// Looks at the neighbours above or below, beside and diagonal. In the left cell of a level pair,
// the top right quarter has a cage cell beside it but none above, giving TopLine; the top left has
// neither, giving CornerIn.
Quarter QuarterOf(const Cage& cage, GridPosition cell, GridPosition step) {
  const bool vertical = cage.Contains(cell.Translate(step.row, 0));
  const bool horizontal = cage.Contains(cell.Translate(0, step.column));
  if (!vertical) return horizontal ? Quarter::TopLine : Quarter::CornerIn;
  if (!horizontal) return Quarter::SideLine;
  return cage.Contains(cell.AddPosition(step)) ? Quarter::Blank : Quarter::CornerOut;
}

}  // namespace

std::int64_t CellCageObject::ShownNumber(const PuzzleGrid& puzzle, const Cage& cage) {
  // The style wins over the cage: an override number is ignored under "round_off" and "zone", and
  // "round_off" goes before "zone".
  if (puzzle.HasStyleConstraint("round_off")) return puzzle.GetCageRoundOffValue(cage);
  if (puzzle.HasStyleConstraint("zone")) return puzzle.GetCageZoneValue(cage);
  return cage.overrideNumber ? cage.num : puzzle.GetCageValue(cage);
}

std::string CellCageObject::Label() const {
  if (cage.hideSum || !IsTopLeft()) return {};
  // A positive cageSum wins over both the puzzle and the override number.
  if (cageSum > 0) return std::to_string(cageSum);
  if (puzzle) return std::to_string(ShownNumber(*puzzle, cage));
  return std::to_string(cage.overrideNumber ? cage.num : cageSum);
}

void CellCageObject::InitializeSprites() {
  for (std::size_t i = 0; i < quarters_.size(); ++i) {
    quarters_[i] = QuarterOf(cage, cellPos, kQuarterSteps[i]);
  }
  text->SetText(Label());
  if (!text->GetText().empty()) {
    // Replaces the result of the loop above, so it must come after it. The dashes are those of
    // CornerIn.
    quarters_.front() = Quarter::SumCorner;
    sumArea_ = kSumBox;
    // Shrinks the box to the text's real width. A text 0.12 wide ends the area at x = -0.295, so
    // the top dash from -0.282 to -0.218 is kept, while the corner dash is dropped.
    sumArea_.max.x = kSumBox.min.x + text->CurrentLayout().size.x + kSumClearance;
  }
  Invalidate();
}

void CellCageObject::Draw(Painter& painter) const {
  for (std::size_t i = 0; i < quarters_.size(); ++i) {
    const Quarter quarter = quarters_[i];
    // Without this a blank quarter would get both legs, as the tests below exclude only SideLine
    // and TopLine.
    if (quarter == Quarter::Blank) continue;
    const auto fill = [&](Vec2 middle, Vec2 size) {
      // Mirrors the dash into its quarter. Step (-1, -1), up and left, becomes the factor (-1, 1),
      // because y runs upwards.
      const Rect dash = Rect::Around(middle * CellCentre(kQuarterSteps[i]), size);
      if (!dash.Overlaps(sumArea_)) painter.FillRect(dash, GetColor());
    };
    ForEachDash(quarter, [&](float middle, float length) {
      if (quarter != Quarter::SideLine) fill({middle, kOutline}, {length, kLineWidth});
      if (quarter != Quarter::TopLine) fill({kOutline, middle}, {kLineWidth, length});
    });
  }
}

Color CageOutlineColor(const Theme& theme) {
  return Lerp(theme.givenText, theme.cellBackground, 0.15f);
}

void CageObjPrefab(SceneObject& root) {
  const Theme& theme = CurrentTheme();
  root.SetName("Cage");
  auto& piece = root.Add<CellCageObject>();
  piece.SetColor(CageOutlineColor(theme));
  piece.SetSortingOrder(BoardOrder::kCage);

  TextStyle style = FittingText(kSumSize, FontWeight::SemiBold);
  // The cleared area is measured from the box's left edge, so the text has to start there.
  style.horizontal = HorizontalAlign::Left;
  piece.text =
      &root.AddChild("Sum").Fill(kSumBox).Add<Text>("", style, theme.givenText, BoardOrder::kCage);
}

}  // namespace lanternfold
