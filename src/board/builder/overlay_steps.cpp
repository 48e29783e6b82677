/*
 * Puts shapes on single cells of a board: parity plates, cage signs, shaded extremes, walls of
 * arrowheads, stamps and trio shapes. BuildCellOverlays runs the steps, some of them only when the
 * site has the matching rule. Parity, extremes, walls and stamps look up their cells by overlay
 * name, while the cage signs and trio shapes are worked out from the value stored in each cell.
 * Every shape goes through BoardSite::PlaceShape, which returns the placed object so that a caller
 * can still turn it.
 */
#include <algorithm>

#include "board/board_art.h"
#include "board/builder/board_steps.h"
#include "services/theme/theme_manager.h"
#include "support/lists.h"

namespace lanternfold {
namespace {

constexpr float kEvenSide = 0.72f;
constexpr float kOddSide = 0.78f;

Sprite EvenShape() { return Sprite::Plate(0.06f); }

// The theme's overlay colour at a share of its own opacity.
Color Overlay(float share) { return CurrentTheme().lineHighlightOverlay * Color{1, 1, 1, share}; }

// The overlay's name serves twice, as the key for its cells and as the name of each object placed.
// An overlay without cells places nothing, so callers need no check of their own.
void PlaceOnOverlay(const BoardSite& site, std::string_view overlay, const Sprite& sprite,
                    float side, Color color, float rotation = 0) {
  for (const GridPosition position : site.puzzle.GetCellOverlays(overlay)) {
    site.PlaceShape(overlay, CellCentre(position), sprite, side, color).SetRotation(rotation);
  }
}

void BuildCageRangeSigns(const BoardSite& site) {
  const auto digitAt = [&](GridPosition position) { return site.puzzle.cells.at(position).value; };
  for (const Cage& cage : site.puzzle.cages) {
    // An empty range would make the searches below return its end, which must not be dereferenced.
    if (cage.IsEmpty()) continue;
    // Ties go to the first position in the cage's order: with values 2, 7, 2 the sign lands on the
    // first 2. A cage of one cell gets both signs in that cell.
    const GridPosition lowest = *std::ranges::min_element(cage.GetPositions(), {}, digitAt);
    const GridPosition highest = *std::ranges::max_element(cage.GetPositions(), {}, digitAt);
    site.PlaceShape("CageRangeLessThan", CellCentre(lowest), BoardSprite("less_than"), 1,
                    Color::Bytes(158, 204, 201, 0.6f));
    site.PlaceShape("CageRangePlus", CellCentre(highest), BoardSprite("plus"), 1,
                    Color::Bytes(203, 161, 164, 0.6f));
  }
}

void BuildParityShapes(const BoardSite& site) {
  const bool isValentines = site.puzzle.HasTag("valentines_2024");
  PlaceOnOverlay(site, "even", EvenShape(), kEvenSide,
                 isValentines ? Color::Bytes(239, 165, 239) : Overlay(0.6f));
  PlaceOnOverlay(site, "odd", Sprite::Disc(), kOddSide,
                 isValentines ? Color::Bytes(209, 107, 107) : Overlay(0.6f));
}

// An arrowhead by one side of a cell. `picture` shows it by the right side.
void PlaceSideArrow(const BoardSite& site, std::string_view name, std::string_view picture,
                    GridPosition cell, GridPosition step) {
  // The arrowhead is centred 0.39 from the middle and reaches 0.11 to each side, so it covers 0.28
  // to 0.50 and ends exactly at the cell's edge. Change the two numbers together.
  constexpr float kSide = 0.22f, kFromCentre = 0.39f;
  // CellCentre turns the step into a direction here, as if it were a position. That relies on
  // position (0, 0) mapping to the origin.
  site.PlaceShape(name, CellCentre(cell) + CellCentre(step) * kFromCentre, BoardSprite(picture),
                  kSide, CurrentTheme().givenText)
      .SetRotation(AngleOf(CellCentre(step)));
}

// A shaded cell with an arrowhead on every side.
void BuildExtremeCells(const BoardSite& site, std::string_view overlay, std::string_view picture) {
  PlaceOnOverlay(site, overlay, Sprite::Plate(), 1, Overlay(0.6f));
  for (const GridPosition cell : site.puzzle.GetCellOverlays(overlay)) {
    // All four sides get an arrowhead, even between two shaded cells, unlike in BuildWalls.
    for (const GridPosition step : kOrthogonalSteps) {
      PlaceSideArrow(site, "ExtremeArrow", picture, cell, step);
    }
  }
}

// Arrowheads wherever a group of shaded cells meets the other cells of the board.
void BuildWalls(const BoardSite& site, std::string_view overlay, std::string_view picture) {
  const std::vector<GridPosition>& cells = site.puzzle.GetCellOverlays(overlay);
  const int gridSize = site.puzzle.GetGridSize();
  for (const GridPosition cell : cells) {
    for (const GridPosition step : kOrthogonalSteps) {
      const GridPosition neighbor = cell.AddPosition(step);
      // Sides on the rim of the board and sides shared by two cells of the group stay bare. Two
      // adjoining cells in the middle of a board get three arrowheads each, and a lone cell in a
      // corner gets two.
      if (IsOnBoard(neighbor, gridSize) && !ListContains(cells, neighbor)) {
        PlaceSideArrow(site, overlay, picture, cell, step);
      }
    }
  }
}

void BuildStamps(const BoardSite& site) {
  struct Turned {
    std::string_view overlay;
    float rotation;
  };
  // Angles are in degrees, counterclockwise from a picture that shows the right side, hence 90 for
  // up.
  constexpr Turned kDottedEdges[] = {{"dotted_edge_right", 0},
                                     {"dotted_edge_up", 90},
                                     {"dotted_edge_left", 180},
                                     {"dotted_edge_down", 270}};
  // The same convention as above; -90 and 270 are the same turn.
  constexpr Turned kArrows[] = {
      {"upArrow", 90}, {"rightArrow", 0}, {"leftArrow", 180}, {"downArrow", -90}};

  PlaceOnOverlay(site, "circle50", Sprite::Disc(), 0.86f, Overlay(0.3f));
  PlaceOnOverlay(site, "glow_cell", BoardSprite("glow"), 1, Color::Bytes(255, 235, 4));
  for (const auto& [overlay, rotation] : kDottedEdges) {
    PlaceOnOverlay(site, overlay, BoardSprite("dotted_edge"), 1, CurrentTheme().outline, rotation);
  }
  for (const auto& [overlay, rotation] : kArrows) {
    PlaceOnOverlay(site, overlay, BoardSprite("arrow_stamp"), 1, Overlay(0.8f), rotation);
  }
}

void BuildTrioShapes(const BoardSite& site) {
  for (const auto& [position, cell] : site.puzzle.cells) {
    // Values 1 to 3 give a circle and 4 to 6 a square. Anything else, such as 0 or 7 to 9, leaves
    // the cell without a shape.
    if (cell.value < 1 || cell.value > 6) continue;
    const bool isLow = cell.value <= 3;
    site.PlaceShape(isLow ? "TrioCircle" : "TrioSquare", CellCentre(position),
                    isLow ? Sprite::Disc() : EvenShape(), kEvenSide, CurrentTheme().cellBackground);
  }
}

}  // namespace

SceneObject& BoardSite::PlaceShape(std::string_view name, Vec2 position, const Sprite& sprite,
                                   float side, Color color, int order) const {
  const auto build = [&](SceneObject& shape) {
    shape.SetName(std::string(name));
    AddShape(shape, sprite, side, color, order);
  };
  return Place(build, position);
}

// The steps without a Has check depend on overlay lists alone and place nothing when these are
// empty. Fortress and moat share one routine and differ in the picture: arrowheads point out of a
// fortress and into a moat.
void BuildCellOverlays(const BoardSite& site) {
  if (site.Has("cage_range")) BuildCageRangeSigns(site);
  BuildParityShapes(site);
  BuildExtremeCells(site, "max", "side_arrow_out");
  if (site.Has("fortress")) BuildWalls(site, "fortress", "side_arrow_out");
  if (site.Has("moat")) BuildWalls(site, "moat", "side_arrow_in");
  BuildExtremeCells(site, "min", "side_arrow_in");
  BuildStamps(site);
  if (site.Has("trio")) BuildTrioShapes(site);
}

}  // namespace lanternfold
