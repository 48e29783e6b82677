#include "board/cells/cell_plate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/board_art.h"
#include "board/board_geometry.h"
#include "board/ink_contrast.h"
#include "services/theme/theme_manager.h"

namespace lanternfold {
namespace {

constexpr float kInsetScale = 0.82f;
constexpr float kInsetCornerRadius = 0.1f;
constexpr float kRimWidth = 0.045f;

constexpr float kPale = 0.4f;  // A luminance.

// The first cut of a divided cell leans a little, so that it is not taken for a grid line.
constexpr float kFirstCutTurns = 0.07f;

// The point of a box's border in a direction from its middle, in turns clockwise from the top.
Vec2 BorderPoint(const Rect& box, float turns) {
  const float radians = turns * 2 * std::numbers::pi_v<float>;
  const Vec2 ray{std::sin(radians), std::cos(radians)};
  return box.Centre() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * (box.Size() / 2);
}

Path Sector(const Rect& box, float fromTurns, float toTurns) {
  Path path;
  path.MoveTo(box.Centre()).LineTo(BorderPoint(box, fromTurns));
  for (int eighth = 1; eighth < toTurns * 8; eighth += 2) {
    if (eighth > fromTurns * 8) path.LineTo(BorderPoint(box, eighth / 8.0f));
  }
  return path.LineTo(BorderPoint(box, toTurns)).Close();
}

class CellOutline : public Drawable {
 public:
  void Draw(Painter& painter) const override {
    constexpr float kWidth = 0.014f;
    painter.FillRect(Rect::Around({0, 0.5f}, {1, kWidth}), GetColor());
    painter.FillRect(Rect::Around({-0.5f, 0}, {kWidth, 1}), GetColor());
  }
};

// Whether the texts read on an opaque ground, also where the lines lie over it.
bool ReadsUnderLines(Color ground, const Theme& theme, std::span<const Color> coats) {
  return IsReadableGround(ground, theme) && std::ranges::all_of(coats, [&](Color coat) {
           return IsReadableGround(coat.Over(ground), theme, kFurthestInkShiftOverLines);
         });
}

}  // namespace

Color ReadableGround(Color color, const Theme& theme, std::span<const Color> coats) {
  const Color plain = theme.cellBackground;
  const auto reads = [&](Color ground) { return ReadsUnderLines(ground, theme, coats); };
  if (color == plain || reads(color.Over(plain))) return color;

  // A pale colour would turn grey on its way into the dark, so it is deepened first.
  Color full = color.Over(plain);
  if (plain.IsDark() && full.Luminance() > kPale) full = full * full;
  constexpr int kSteps = 20;
  for (int step = 0; step < kSteps; ++step) {
    const Color toned = Lerp(full, plain, static_cast<float>(step) / kSteps);
    if (reads(toned)) return toned;
  }
  return plain;
}

void CellPlate::SetInset(bool isInset) {
  if (Change(isInset_, isInset)) Object().SetScale(isInset ? kInsetScale : 1);
}

Color ReadableVeil(Color color, std::span<const Color> grounds, const Theme& theme,
                   std::span<const Color> coats) {
  if (color.a >= 1 || grounds.empty()) return ReadableGround(color, theme, coats);
  constexpr float kThinning = 0.85f, kFaintest = 0.02f;
  while (color.a > kFaintest && !std::ranges::all_of(grounds, [&](Color ground) {
           return ReadsUnderLines(color.Over(ground), theme, coats);
         })) {
    color.a *= kThinning;
  }
  return color;
}

std::vector<Color> CellPlate::DrawnColors() const {
  const Theme& theme = CurrentTheme();
  if (parts_.empty()) return {ReadableVeil(GetColor(), grounds_, theme, coats_)};
  // Parts are opaque, or a painted cell would let clues show through the fog.
  std::vector<Color> colors;
  for (const Color part : parts_)
    colors.push_back(ReadableGround(part, theme, coats_).Over(theme.cellBackground));
  return colors;
}

void CellPlate::Draw(Painter& painter) const {
  const Rect box = Bounds();
  const std::vector<Color> colors = DrawnColors();
  if (parts_.empty()) {
    const float radius = isInset_ ? kInsetCornerRadius : 0;
    painter.FillRect(box, colors.front(), radius);
    if (rim_.a > 0) painter.FrameRect(box, rim_, kRimWidth, radius);
    return;
  }

  // Each part reaches under the later ones, which leaves no seam between them.
  painter.FillRect(box, colors.front());
  for (std::size_t part = 1; part < colors.size(); ++part) {
    const float start = static_cast<float>(part) / static_cast<float>(colors.size());
    painter.FillPath(Sector(box, kFirstCutTurns + start, kFirstCutTurns + 1), colors[part]);
  }
}

void CellOutlinePrefab(SceneObject& root) {
  auto& outline = root.Add<CellOutline>();
  outline.SetColor(CurrentTheme().cellBorderOverlay);
  outline.SetSortingOrder(BoardOrder::kGridLine);
}

}  // namespace lanternfold
