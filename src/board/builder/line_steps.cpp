/*
 * Lays a puzzle's lines on a played board or in a miniature, with the site deciding order, width
 * and opacity. BuildLines goes from the bottom up: some families with a view of their own, the
 * plain lines, the other such families, and last the mod-6 lines with their arrows and
 * decorations. Line views are all made through AddView, which fills them in before initializing
 * them. The centre marks are a step of their own, so that the caller can put other things in
 * between.
 */
#include <algorithm>
#include <span>

#include "board/board_art.h"
#include "board/builder/board_steps.h"
#include "board/lines/arrow_line_object.h"
#include "board/lines/between_line_object.h"
#include "board/lines/line_colors.h"
#include "board/lines/line_object.h"
#include "board/lines/thermo_line_object.h"
#include "board/marks/stamp_helper.h"
#include "support/text.h"

namespace lanternfold {
namespace {

// The number of cells is a template argument because Family holds a plain function pointer, which
// can carry no value of its own.
template <int kCells>
void PillArrowPrefab(SceneObject& root) {
  ArrowLineObjectPrefab(root);
  // The base prefab has to run first, as it adds the component that is changed here. AddView
  // initializes the view only after the whole prefab has run.
  root.Get<ArrowLineObject>()->isPillArrow = true;
  root.Get<ArrowLineObject>()->pillSize = kCells;
}

void RenbanThermoPrefab(SceneObject& root) {
  ThermoLineObjectPrefab(root);
  root.Get<ThermoLineObject>()->SetRenbanThermo();
}

// A family with a view of its own. The board draws it only under its styles.
struct Family {
  std::string_view name;
  void (*prefab)(SceneObject&);
  // Both styles must be present. A family that needs one leaves the second out, and it then
  // repeats the first: "thermo" needs only itself, while "renban_thermo" needs "thermo" and
  // "renban".
  std::string_view style, secondStyle = style;
};

constexpr Family kArrow{"arrow", ArrowLineObjectPrefab, "arrow"};
constexpr Family kPillArrow{"pill_arrow", PillArrowPrefab<2>, "arrow", "pill_arrow"};
constexpr Family kThreePillArrow{"three_pill_arrow", PillArrowPrefab<3>, "arrow", "pill_arrow"};
constexpr Family kThermo{"thermo", ThermoLineObjectPrefab, "thermo"};
constexpr Family kIndex{"index", ThermoLineObjectPrefab, "index_lines"};
constexpr Family kLockout{"lockout", BetweenLineObjectPrefab, "lockout_lines"};
constexpr Family kRenbanThermo{"renban_thermo", RenbanThermoPrefab, "thermo", "renban"};
constexpr Family kBetween{"between", BetweenLineObjectPrefab, "between_lines"};
constexpr Family kParityBridge{"parity_bridge", BetweenLineObjectPrefab, "parity_bridge"};

// The order in which each kind of site lays the families, under the plain lines and over them.
// Where two lines cross, the later one is drawn over the earlier: on the board the thermometers
// lie over the arrows and the lockout lines under the plain lines, in a miniature the arrows lie
// over the thermometers and the lockout lines over the plain lines.
struct FamilyOrder {
  std::span<const Family> belowPlainLines, abovePlainLines;
};

// The two board lists also tell IsPlainFamily what is not plain, so a new family belongs here as
// well as in the miniature's lists. Left out here, it would be drawn as a plain line too.
constexpr Family kBoardBelow[] = {kArrow, kPillArrow, kThreePillArrow, kThermo,
                                  kIndex, kLockout,   kRenbanThermo};
constexpr Family kBoardAbove[] = {kBetween, kParityBridge};
constexpr Family kMiniatureBelow[] = {kThermo, kIndex,     kRenbanThermo,
                                      kArrow,  kPillArrow, kThreePillArrow};
constexpr Family kMiniatureAbove[] = {kBetween, kLockout, kParityBridge};

constexpr FamilyOrder kBoardOrder{kBoardBelow, kBoardAbove};
constexpr FamilyOrder kMiniatureOrder{kMiniatureBelow, kMiniatureAbove};

// Both a style and a family.
constexpr std::string_view kModSix = "mod_6_fibonacci";

// The last that is a modifier of the line gives the colour.
constexpr NamedColor kModSixColors[] = {
    {"golden_mod_6", Color::Bytes(255, 222, 90)},  {"green_mod_6", Color::Bytes(82, 192, 110)},
    {"blue_mod_6", Color::Bytes(92, 228, 215)},    {"red_mod_6", Color::Bytes(255, 143, 145)},
    {"purple_mod_6", Color::Bytes(208, 143, 255)}, {"pink_mod_6", Color::Bytes(255, 180, 221)},
};

struct SparkleColor {
  std::string_view word;
  Color color;
  // Takes the place of the colour's own alpha in a miniature: blue drops from 0.9 to 0.6, while
  // golden stays at 0.8.
  float alphaInMiniature;
};

constexpr SparkleColor kSparkleColors[] = {
    {"golden", Color::Bytes(255, 247, 132, 0.8f), 0.8f},
    {"green", Color::Bytes(82, 192, 110, 0.8f), 0.8f},
    {"blue", Color::Bytes(92, 228, 215, 0.9f), 0.6f},
    {"red", Color::Bytes(255, 192, 192, 0.8f), 0.8f},
    {"purple", Color::Bytes(208, 143, 255, 0.9f), 0.6f},
};

constexpr Color kLeavingArrowColor = Color::Bytes(255, 235, 4);
constexpr Color kEnteringArrowColor = Color::Bytes(255, 0, 0);
constexpr float kDirectionArrowSide = 0.2f;
constexpr float kCentreMarkSide = 0.4f;

LineView& AddView(const BoardSite& site, const Template& prefab, std::string_view family,
                  const Line& line) {
  auto& view = Instantiate<LineView>(prefab, site.root);
  view.isPreview = site.IsMiniature();
  // A preview gets all lines of its family, a played line the puzzle itself. Either has to be set
  // before Initialize.
  if (view.isPreview) {
    view.allLines = site.puzzle.GetLines(family);
  } else {
    view.puzzle = &site.puzzle;
  }
  view.Initialize(line);
  return view;
}

void BuildFamily(const BoardSite& site, const Template& prefab, std::string_view family) {
  for (const Line& line : site.puzzle.GetLines(family)) AddView(site, prefab, family, line);
}

void BuildFamilies(const BoardSite& site, std::span<const Family> families) {
  for (const Family& family : families) {
    // A miniature skips the test of styles; a family without lines adds nothing there, because the
    // loop over its lines is empty.
    if (site.IsMiniature() || (site.Has(family.style) && site.Has(family.secondStyle))) {
      BuildFamily(site, family.prefab, family.name);
    }
  }
}

bool IsPlainFamily(std::string_view name) {
  // The search for "pill_arrow" also catches names that are in no list: a "four_pill_arrow" would
  // be left out rather than drawn as a plain line.
  return name != kModSix && !ContainsText(name, "pill_arrow") &&
         std::ranges::count(kBoardBelow, name, &Family::name) == 0 &&
         std::ranges::count(kBoardAbove, name, &Family::name) == 0;
}

// Two arrows on every segment, both along the line: one leaves a cell, one enters the next.
void BuildDirectionArrows(const BoardSite& site, const Line& line) {
  const int gridSize = site.puzzle.GetGridSize(), last = line.GetLength() - 1;
  // A line may start or end off the board or be cut short there. Only the arrow at such a cell is
  // dropped; the one at the other end of the segment stays.
  const auto isShown = [&](int i) {
    return IsOnBoard(line.positions[i], gridSize) &&
           !(i == 0 && line.HasLineType("truncateStart")) &&
           !(i == last && line.HasLineType("truncateEnd"));
  };
  // A line of one cell has `last` at 0 and gets no arrows.
  for (int i = 0; i < last; ++i) {
    const Vec2 from = CellCentre(line.positions[i]), to = CellCentre(line.positions[i + 1]);
    const auto place = [&](float share, Color color) {
      // From (2, -3) to (3, -3) the leaving arrow stands at x 2.25 and the entering one at 2.75,
      // both at angle 0.
      site.PlaceShape("DirectionArrow", Lerp(from, to, share), BoardSprite("direction_arrow"),
                      kDirectionArrowSide, color, BoardOrder::kLine)
          .SetRotation(AngleOf(to - from));
    };
    if (isShown(i)) place(0.25f, kLeavingArrowColor);
    if (isShown(i + 1)) place(0.75f, kEnteringArrowColor);
  }
}

void BuildModSixLines(const BoardSite& site) {
  for (const Line& line : site.puzzle.GetLines(kModSix)) {
    LineView& view = AddView(site, LineObjectPrefab, kModSix, line);
    // Width and colour are set after AddView has initialized the view, so they have the last word.
    // A line with none of the modifiers keeps the colour it already has.
    view.SetThickness(site.IsMiniature() ? 0.1f : 0.2f);
    for (const auto& [modifier, color] : kModSixColors) {
      if (!line.HasLineType(modifier)) continue;
      view.SetColor(color.WithAlpha(site.IsMiniature() ? 0.6f : 0.9f));
    }
    if (!site.IsMiniature()) BuildDirectionArrows(site, line);
  }
}

void BuildDecorations(const BoardSite& site) {
  // The overlay names the cells in the puzzle and the picture names the sprite. They differ for
  // sparkles, whose overlay puts the colour before the shape, and agree for worms.
  const auto stamp = [&](std::string_view overlay, std::string_view picture, Color color) {
    for (const GridPosition position : site.puzzle.GetCellOverlays(overlay)) {
      site.PlaceShape(overlay, CellCentre(position), StampHelper::GetSprite(picture), 1, color,
                      BoardOrder::kLine);
    }
  };
  for (const auto& [word, color, alphaInMiniature] : kSparkleColors) {
    for (const std::string_view shape : StampHelper::kSparkles) {
      stamp(std::string(word) + "_" + std::string(shape), shape,
            site.IsMiniature() ? color.WithAlpha(alphaInMiniature) : color);
    }
  }
  for (const std::string_view worm : StampHelper::kGreyWorms) {
    stamp(worm, worm, kWhite.WithAlpha(0.6f));
  }
}

void BuildCentreMarks(const BoardSite& site, std::string_view family) {
  for (const Line& line : site.puzzle.GetLines(family)) {
    const std::vector<GridPosition>& cells = line.positions;
    // Without this, size() - 1 would wrap around on an empty line and index far outside it.
    if (cells.empty()) continue;
    // Five cells give index 2 twice, the centre of the middle cell. Four give 1 and 2, the border
    // between the two middle cells.
    site.PlaceShape("CentreMark", Midpoint(cells[(cells.size() - 1) / 2], cells[cells.size() / 2]),
                    Sprite::Disc(), kCentreMarkSide, LineObject::GetColor(line.lineType),
                    BoardOrder::kLine);
  }
}

}  // namespace

void BuildLines(const BoardSite& site) {
  const FamilyOrder& order = site.IsMiniature() ? kMiniatureOrder : kBoardOrder;
  BuildFamilies(site, order.belowPlainLines);
  // In a miniature, other lines would crowd the wide mod-6 lines.
  if (!site.IsMiniature() || !site.Has(kModSix)) {
    // The mod-6 family is not plain, so this loop passes it over and it is drawn once, further
    // down.
    for (const std::string& family : site.puzzle.GetLineTypes()) {
      if (IsPlainFamily(family)) BuildFamily(site, LineObjectPrefab, family);
    }
  }
  BuildFamilies(site, order.abovePlainLines);
  // Last, so that these lines lie over all the others.
  if (site.Has(kModSix)) {
    BuildModSixLines(site);
    BuildDecorations(site);
  }
}

void BuildLineCentreMarks(const BoardSite& site) {
  // Unlike the families above, these need their style in a miniature too.
  if (site.Has("zipper_lines")) BuildCentreMarks(site, "zipper");
  if (site.Has("ziffer_lines")) BuildCentreMarks(site, "ziffer");
}

}  // namespace lanternfold
