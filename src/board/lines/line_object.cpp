/*
 * Derives a plain line's path, colour, fades, bulb and sorting order from its type. Initialize
 * shapes the points first, as the bulb sits on the resulting start, and styles a drawn line last,
 * so that its palette colour replaces the general one. A theme change repeats only that last step.
 */
#include "board/lines/line_object.h"

#include <algorithm>

#include "board/board_geometry.h"
#include "board/lines/line_colors.h"
#include "services/theme/theme_manager.h"
#include "support/debug_log.h"
#include "support/numbers.h"
#include "support/text.h"

namespace lanternfold {
namespace {

constexpr Color kDutchWhisperColor = Color::Bytes(242, 175, 64, 0.5f);
constexpr Color kRegionSumColor = Color::Bytes(46, 203, 220, 0.5f);

// Names are matched whole, so the singular and plural spellings each need a row.
constexpr NamedColor kFamilyColors[] = {
    {"german_whisper", kGermanWhisperColor},
    {"german_whispers", kGermanWhisperColor},
    {"dutch_whisper", kDutchWhisperColor},
    {"dutch_whispers", kDutchWhisperColor},
    {"renban", kRenbanColor},
    {"anti_renban", Color::Bytes(207, 206, 134)},
    {"entropic", kEntropicColor},
    {"modular_line", Color::Bytes(51, 187, 170, 0.5f)},
    {"region_sum_line", kRegionSumColor},
    {"equal_sum_line", kRegionSumColor},
    {"sequence_line", Color::Bytes(238, 40, 32, 0.5f)},
    {"clone_difference", Color::Bytes(235, 117, 50, 0.5f)},
    {"zipper", Color::Bytes(205, 126, 247, 0.5f)},
    {"alternating_parity_line", Color::Bytes(255, 251, 0, 0.5f)},
    {"custom_red", Color::Bytes(230, 32, 33)},
};

constexpr float kWidth = 0.18f;
constexpr float kPreviewWidth = 0.055f;
constexpr float kKeptOfShortStart = 0.76f;
constexpr Vec2 kBulbSize{0.5f, 0.5f};

}  // namespace

Color LineObject::GetColor(std::string_view lineType) {
  if (lineType.empty()) return {0.5f, 0.5f, 0.5f};
  // Numbers written into the type win over the table. A named override only changes which row is
  // looked up.
  if (const std::optional<Color> own = OverrideColor(lineType)) return *own;
  const auto family = std::ranges::find(kFamilyColors, ColorNameOf(lineType), &NamedColor::name);
  return family == std::end(kFamilyColors) ? OverlayColor() : family->color;
}

std::optional<Color> LineObject::DrawnLineColor(int colorNumber) {
  constexpr Color kShade{0.75f, 0.75f, 0.75f};
  const std::vector<Color> palette = ThemeManager::GetHighlightColors();
  // Palette numbers start at 1, so 0, which StyleDrawnLine passes for a missing or unreadable
  // number, has no colour.
  if (colorNumber < 1 || colorNumber > std::ssize(palette)) return std::nullopt;
  return (palette[colorNumber - 1] * kShade).WithAlpha(0.8f);
}

void LineObject::Initialize(const Line& l) {
  lineRenderer->SetPoints(Shaped(Adopt(l)));
  lineRenderer->SetColor(GetColor(l.lineType));
  if (isPreview) SetThickness(kPreviewWidth);
  ApplyFades();
  if (l.HasLineType("drawBulb") && !l.positions.empty()) {
    lineRenderer->AddMark({LineMark::Shape::Bulb, lineRenderer->Points().front(), kBulbSize});
  }
  StyleDrawnLine();
}

// The steps build on one another: "startShort" with "truncateStart" keeps 0.76 of the first
// segment and then half of that, 0.38. On a line of two cells the start is shortened along a
// segment that the end may already have cut.
std::vector<Vec2> LineObject::Shaped(std::vector<Vec2> points) const {
  const Line& line = GetLine();
  // One condition covers both reasons, so a line that meets both is shortened once here.
  if (ContainsText(line.lineType, "endShort") || SharesEndWith({"basic"})) {
    ShortenEnd(points, kKeptOfSharedEnd);
  }
  if (ContainsText(line.lineType, "startShort")) ShortenStart(points, kKeptOfShortStart);
  if (line.onEdge) {
    for (Vec2& point : points) point = point + kToTopLeftCorner;
  }
  if (line.HasLineType("truncateStart")) ShortenStart(points, 0.5f);
  if (line.HasLineType("truncateEnd")) ShortenEnd(points, 0.5f);
  return points;
}

void LineObject::ApplyFades() {
  const bool fadesIn = GetLine().HasLineType("fadeAlphaIn");
  const bool fadesOut = GetLine().HasLineType("fadeAlphaOut");
  if (!fadesIn && !fadesOut) return;

  using Keys = std::vector<LineRenderer::AlphaKey>;
  // A key is an alpha and a place along the line from 0 to 1. With both fades, alpha is 0 at the
  // start, 1 from 0.1 to 0.9 and 0 at the end. With the fade-in alone it stays 1 after 0.1, and
  // with the fade-out alone it is 1 up to 0.9.
  Keys keys = fadesIn ? Keys{{0, 0}, {1, 0.1f}} : Keys{{1, 0}};
  if (fadesOut) keys.push_back({1, 0.9f});
  keys.push_back({fadesOut ? 0.0f : 1.0f, 1});
  lineRenderer->SetAlphaKeys(std::move(keys));
}

void LineObject::SetColor(Color c) {
  DebugLog("setting color: ", c.ToHex(), " at ", c.a);
  LineView::SetColor(c);
}

// The palette is asked for again, so a drawn line keeps its number but takes whatever colour that
// number now has.
void LineObject::OnThemeChanged(const Theme&) { StyleDrawnLine(); }

void LineObject::StyleDrawnLine() {
  if (!GetLine().HasLineType("drawnLine", ':')) return;
  lineRenderer->SetSortingOrder(BoardOrder::kDrawnLine);
  const std::vector<std::string_view> parts = Split(GetLine().lineType, ':');
  const int colorNumber = parts.size() > 1 ? ParseInt(parts[1]).value_or(0) : 0;
  // Without a palette colour the line keeps the one it had, though its sorting order has been set.
  if (const std::optional<Color> color = DrawnLineColor(colorNumber)) SetColor(*color);
}

// The width given here is the one for the board; Initialize changes it only for a preview.
void LineObjectPrefab(SceneObject& root) {
  root.SetName("Line");
  root.Add<LineObject>().AddRenderer(kWidth, MarkedLine::Ink::UnderDigits);
}

}  // namespace lanternfold
