#pragma once

// The steps of building a board that need no host, shared by the played board and the miniatures.
// Nothing that they make refers to the puzzle afterwards.

#include <vector>

#include "board/board_geometry.h"
#include "board/marks/puzzle_marks.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "model/puzzle/puzzle_grid.h"

namespace lanternfold {

// A board under construction.
struct BoardSite {
  enum class Kind { Played, Miniature };

  SceneObject& root;  // Placed by a BoardPlacement.
  const PuzzleGrid& puzzle;
  Kind kind = Kind::Played;

  bool IsMiniature() const { return kind == Kind::Miniature; }
  bool Has(std::string_view style) const { return puzzle.HasStyleConstraint(style); }
  SceneObject& Place(const Template& build, Vec2 position) const {
    return Instantiate(build, root).SetPosition(ToVec3(position));
  }
  template <class View>
  View& Place(const Template& build, Vec2 position) const {
    return *Place(build, position).GetInChildren<View>();
  }
  // A square sprite without behaviour, in an object of that name.
  SceneObject& PlaceShape(std::string_view name, Vec2 position, const Sprite& sprite, float side,
                          Color color, int order = BoardOrder::kCellShape) const;
};

// Every family of lines, and the sparkles and worms of mod-6 lines. A miniature draws a family
// whatever the style, in its preview width, and without direction arrows.
void BuildLines(const BoardSite& site);
// The dots in the middle of zipper and ziffer lines.
void BuildLineCentreMarks(const BoardSite& site);

// Cage-range signs, even, odd, min and max cells, fortresses, moats, stamps and trio shapes.
void BuildCellOverlays(const BoardSite& site);

std::vector<PuzzleCornerDataObject*> BuildCornerMarks(const BoardSite& site);
// Dots, diamonds, letters and battenburgs, each on top of the fog until told otherwise.
std::vector<PuzzleEdgeObject> BuildEdgeMarks(const BoardSite& site);

// The box lines, or the borders of irregular regions. Gives the object that draws them.
SceneObject& BuildRegionLines(const BoardSite& site);
// Both main diagonals, for a puzzle with a rule about them.
void BuildDiagonals(const BoardSite& site);

}  // namespace lanternfold
